// The key-config panel: the buttons' opacity and the modes of the shoot and power-up buttons.
#pragma once

#include "lib/tarvel/base/overlaypanel.hpp"

namespace ombrax {

class KeyConfigDisplay final : public OverlayPanel {
public:
    explicit KeyConfigDisplay(Shell& shell);

private:
    struct Choice {
        std::string_view caption;
        double value;
        double x;
        std::string_view description;
    };
    struct RadioGroup {
        std::string_view title;
        double y;
        double buttonY;
        std::span<const Choice> choices;
    };

    void build();
    void addRadioGroup(const RadioGroup& layout, double current, std::function<void(double)> store);

    std::vector<Handle> onRadioSelected_;
};

} // namespace ombrax
