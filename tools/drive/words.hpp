// A command's line, read from the left.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

namespace ombrax::drive {

// What is absent or malformed throws std::runtime_error.
class Words {
public:
    explicit Words(std::string_view line);

    [[nodiscard]] bool isEmpty() const { return rest_.empty(); }

    std::string word();
    // All that is left, blanks included.
    std::string rest();
    double number();
    int integer(int min = 0, int max = std::numeric_limits<int>::max());
    // The place of the next word among these.
    std::size_t choice(std::initializer_list<std::string_view> words);
    void expectEnd() const;

private:
    std::string take(std::size_t length);

    std::string_view rest_;
};

} // namespace ombrax::drive
