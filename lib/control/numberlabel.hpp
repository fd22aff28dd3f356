// A number in the game's own font, white over a dark shadow. Placed by its top-left corner.
#pragma once

#include "lib/util/toolkit.hpp"

namespace ombrax {

class NumberLabel final : public Group {
public:
    NumberLabel(const Toolkit& toolkit, std::string_view text, double size, Point at = {});

    void setText(std::string_view text);

private:
    Text& shadow_;
    Text& face_;
};

} // namespace ombrax
