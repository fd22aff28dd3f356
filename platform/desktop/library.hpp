// Libraries opened when they are first needed rather than as the program starts. The dynamic linker's work at start
// grows with each library, and with the number already loaded, and all of it comes before the first frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace platform {

// For the rest of the process, its symbols kept to itself. Null when it cannot be opened.
void* openLibrary(const char* file);

void* symbolOf(void* library, const char* name);

// Why opening `file`, or looking up one of its entries, has just failed on this thread: for the one line on standard
// error that says what the game goes without.
[[nodiscard]] std::string libraryError(const char* file);

template <class Function>
bool bindEntry(void* library, Function*& entry, const char* name) {
    entry = reinterpret_cast<Function*>(symbolOf(library, name));
    return entry != nullptr;
}

// Opens `file` and fills every entry of `table` with `bindAll(library, table)`, for the rest of the process. Empty when
// it has them all; else why not.
template <class Table, class BindAll>
[[nodiscard]] std::optional<std::string> whyUnbound(const char* file, Table& table, BindAll bindAll) {
    void* library = openLibrary(file);
    if (library && bindAll(library, table)) return std::nullopt;
    return libraryError(file);
}

// Says on standard error what the game goes without, and why: `missing` and `why` on one line.
void sayMissing(const char* missing, const std::string& why);

// What readies a library once it is open: nothing.
struct NothingToStart {
    void operator()(const auto& /*table*/) const {}
};

// Why a library that is open cannot be used, from what `start(table)` gives: nothing, whether it started, or why not.
template <class Start, class Table>
[[nodiscard]] std::optional<std::string> whyNotStarted(const char* file, Start& start, Table& table) {
    using Result = decltype(start(table));
    if constexpr (std::is_void_v<Result>) {
        start(table);
        return std::nullopt;
    } else if constexpr (std::is_same_v<Result, bool>) {
        if (start(table)) return std::nullopt;
        return std::string(file) + ": cannot start";
    } else {
        return start(table);
    }
}

// A library opened at the first call and kept for the rest of the process, from any thread: `file` is opened, every
// entry of its `Table` bound with `bindAll`, and then `start(table)` readies it. Null when the file is missing, lacks
// an entry, or cannot start; that is said once, after `missing`.
template <class Table, class BindAll, class Start = NothingToStart>
[[nodiscard]] const Table* openLate(const char* file, const char* missing, BindAll bindAll, Start start = {}) {
    static const Table* const opened = [&]() -> const Table* {
        static Table table;
        std::optional<std::string> why = whyUnbound(file, table, bindAll);
        if (!why) why = whyNotStarted(file, start, table);
        if (!why) return &table;
        sayMissing(missing, *why);
        return nullptr;
    }();
    return opened;
}

template <auto library, auto release>
struct LibraryReleaser {
    void operator()(auto* object) const { (library().*release)(object); }
};

// An object that a function in the table that `library()` returns releases.
template <class T, auto library, auto release>
using LibraryOwned = std::unique_ptr<T, LibraryReleaser<library, release>>;

} // namespace platform

// A table of entry points has a member for each function that `ENTRIES(ENTRY)` names, called as the function is.
#define OMBRAX_ENTRY(name) decltype(&::name) name = nullptr;
#define OMBRAX_ENTRY_TABLE(Table, ENTRIES)                                                                             \
    struct Table {                                                                                                     \
        ENTRIES(OMBRAX_ENTRY)                                                                                          \
    }
// False unless the library has every one: `true ENTRIES(OMBRAX_BIND_ENTRY)`, with `library` and `table` at hand.
#define OMBRAX_BIND_ENTRY(name) &&::platform::bindEntry(library, table.name, #name)
// What binds the entries that `ENTRIES` names, for `whyUnbound`.
#define OMBRAX_BIND_ALL(ENTRIES) [](void* library, auto& table) { return true ENTRIES(OMBRAX_BIND_ENTRY); }
