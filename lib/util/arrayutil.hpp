// Small list functions.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ombrax {

// The first occurrence of each element, in order. Reuses the storage of a list that is moved in.
template <class T>
[[nodiscard]] std::vector<T> getUniqueArray(std::vector<T> list) {
    auto kept = list.begin();
    for (const T& element : list) {
        if (std::find(list.begin(), kept, element) == kept) *kept++ = element;
    }
    list.erase(kept, list.end());
    return list;
}

template <class Texts>
[[nodiscard]] std::string join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view between;
    for (const auto& text : texts) {
        joined.append(between).append(text);
        between = separator;
    }
    return joined;
}

} // namespace ombrax
