// The screens.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

enum class ContentType : std::uint8_t {
    CORPORATE,
    TITLE,
    MAINMENU,
    GAMEPLAY,
    GAMEREPLAY,
    GAMEOVER,
    ENDING,
    REPLAYLIST,
    DEBUG,
};

struct ContentRecord {
    ContentType type;
    std::string_view name;
    int code;
    std::string_view release; // the module of the full edition
    // Defaults to the release of the same record, which works because release is declared, and so
    // initialised, before it. Only ENDING gives another module here.
    std::string_view trial = release;
};

template <>
struct TypeTable<ContentType> {
    using enum ContentType;
    // The codes run from 1, one above the enumerator's value: GAMEPLAY is 3 as an enumerator and 4
    // as a code.
    static constexpr std::array<ContentRecord, 9> records{{
        {CORPORATE, "CORPORATE", 1, "lib.tarvel.content.corporate"},
        {TITLE, "TITLE", 2, "lib.tarvel.content.title"},
        {MAINMENU, "MAINMENU", 3, "lib.tarvel.content.mainmenu"},
        {GAMEPLAY, "GAMEPLAY", 4, "lib.tarvel.content.gameplay"},
        {GAMEREPLAY, "GAMEREPLAY", 5, "lib.tarvel.content.gamereplay"},
        {GAMEOVER, "GAMEOVER", 6, "lib.tarvel.content.gameover"},
        {ENDING, "ENDING", 7, "lib.tarvel.content.ending", "lib.tarvel.content.endingdigest"},
        {REPLAYLIST, "REPLAYLIST", 8, "lib.tarvel.content.replaylist"},
        {DEBUG, "DEBUG", 9, "lib.tarvel.content.debug"},
    }};
};
// Too few rows would leave value-initialised records at the end, with type CORPORATE, which is out
// of order there.
static_assert(isInOrder<ContentType>());

} // namespace ombrax
