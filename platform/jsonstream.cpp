/*
 * Checks a JSON text from front to back and reports what it meets to a handler, without building a
 * tree. Reading is a state machine: run skips white space, step takes the next token if expect_
 * allows it, and open_ records the containers around it. Nesting lives in that vector instead of
 * in recursion, so deep input does not use up the call stack. The first false, from a check or
 * from the handler, ends the run; events reported before it have already reached the handler.
 */
#include "platform/jsonstream.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

class Reading {
public:
    Reading(std::string_view text, JsonHandler& handler, std::size_t maxStringBytes)
        : text_(text), handler_(handler), maxStringBytes_(maxStringBytes) {
        if (text_.starts_with(BYTE_ORDER_MARK)) text_.remove_prefix(BYTE_ORDER_MARK.size());
    }

    bool run() {
        for (;;) {
            skipWhitespace();
            // The text may end only after one complete value. Empty text fails because the state
            // is still Value, and "[1" because it is CommaOrEnd.
            if (at_ == text_.size()) return expect_ == Expect::Nothing;
            if (!step(text_[at_])) return false;
        }
    }

private:
    // The forms with OrEnd for a value or key apply just after an opening bracket. After a comma
    // the plain ones hold, which is why "[]" passes and "[1,]" fails.
    enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd, Nothing };

    bool step(char c) {
        switch (expect_) {
        case Expect::ValueOrEnd:
            if (c == ']') return close(false);
            [[fallthrough]];
        case Expect::Value: return value(c);
        case Expect::KeyOrEnd:
            if (c == '}') return close(true);
            [[fallthrough]];
        case Expect::Key:
            if (c != '"' || !readString()) return false;
            expect_ = Expect::Colon;
            return handler_.key(string_);
        case Expect::Colon:
            // Position and state move on before the character is checked; that does no harm, as a
            // false result ends the run.
            ++at_;
            expect_ = Expect::Value;
            return c == ':';
        case Expect::CommaOrEnd:
            if (c == '}' || c == ']') return close(c == '}');
            ++at_;
            // There is a container to look at here, since afterValue chooses CommaOrEnd only while
            // one is open.
            expect_ = open_.back() ? Expect::Key : Expect::Value;
            return c == ',';
        case Expect::Nothing: return false;
        }
        return false;
    }

    bool value(char c) {
        switch (c) {
        case '{':
        case '[':
            ++at_;
            // The container and the next state are recorded before the handler hears of it.
            open_.push_back(c == '{');
            expect_ = c == '{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
            return c == '{' ? handler_.startObject() : handler_.startArray();
        case '"': return readString() && handler_.string(string_) && afterValue();
        case 't': return literal("true") && handler_.boolean(true) && afterValue();
        case 'f': return literal("false") && handler_.boolean(false) && afterValue();
        case 'n': return literal("null") && handler_.null() && afterValue();
        default: return readNumber() && afterValue();
        }
    }

    // The bracket must match the innermost container, so "[1}" fails. It is popped before
    // afterValue, which then sees the enclosing one, or none after the outermost.
    bool close(bool isObject) {
        ++at_;
        if (open_.empty() || open_.back() != isObject) return false;
        open_.pop_back();
        return (isObject ? handler_.endObject() : handler_.endArray()) && afterValue();
    }

    bool afterValue() {
        expect_ = open_.empty() ? Expect::Nothing : Expect::CommaOrEnd;
        return true;
    }

    void skipWhitespace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // What follows the word is not looked at: "truex" passes here and fails at the next step,
    // where the x is neither a comma nor a closing bracket.
    bool literal(std::string_view word) {
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    [[nodiscard]] bool isDigitAt(std::size_t at) const {
        return at < text_.size() && text_[at] >= '0' && text_[at] <= '9';
    }

    std::size_t skipDigits(std::size_t at) const {
        while (isDigitAt(at)) ++at;
        return at;
    }

    // The shape is checked by hand first, because from_chars also takes forms that JSON forbids,
    // such as "1." or "inf".
    bool readNumber() {
        std::size_t end = at_;
        if (end < text_.size() && text_[end] == '-') ++end;
        if (!isDigitAt(end)) return false;
        // A leading zero ends the whole part, so "012" is read as 0 and the 1 then fails as the
        // next token.
        end = text_[end] == '0' ? end + 1 : skipDigits(end);
        if (end < text_.size() && text_[end] == '.') {
            if (!isDigitAt(end + 1)) return false;
            end = skipDigits(end + 1);
        }
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            ++end;
            if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
            if (!isDigitAt(end)) return false;
            end = skipDigits(end);
        }
        const char* first = text_.data() + at_;
        const char* last = text_.data() + end;
        double number = 0;
        const auto [stop, error] = std::from_chars(first, last, number);
        if (error == std::errc::result_out_of_range) {
            // from_chars reports both extremes alike and leaves the number unset, so strtod tells
            // them apart: 1e-999 is accepted as 0, 1e999 is refused below as infinite. The copy
            // supplies the closing null that strtod needs.
            number = std::strtod(std::string(first, last).c_str(), nullptr); // too small is nought, too large infinite
        } else if (error != std::errc() || stop != last) {
            return false;
        }
        at_ = end;
        return std::isfinite(number) && handler_.number(number);
    }

    // The four hexadecimal digits after "\u", or -1.
    long readHex() {
        // at_ does not pass the end of the text, so the subtraction cannot wrap.
        if (text_.size() - at_ < 4) return -1;
        long code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return -1;
            code = code * 16 + digit;
        }
        return code;
    }

    // Writes a code point as UTF-8 in one to four bytes; 0xE9 becomes C3 A9. readEscape has
    // already kept out surrogates and negative codes.
    void append(long code) {
        if (code < 0x80) {
            string_ += static_cast<char>(code);
        } else if (code < 0x800) {
            string_ += static_cast<char>(0xC0 | (code >> 6));
            string_ += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            string_ += static_cast<char>(0xE0 | (code >> 12));
            string_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            string_ += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            string_ += static_cast<char>(0xF0 | (code >> 18));
            string_ += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            string_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            string_ += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool readEscape() {
        if (at_ == text_.size()) return false;
        const char c = text_[at_++];
        // The two strings run in parallel: "n" is at index 5 in the first, and the line feed at
        // index 5 in the second.
        constexpr std::string_view PLAIN = "\"\\/bfnrt";
        constexpr std::string_view MEANT = "\"\\/\b\f\n\r\t";
        if (const auto found = PLAIN.find(c); found != std::string_view::npos) {
            string_ += MEANT[found];
            return true;
        }
        if (c != 'u') return false;
        long code = readHex();
        // A low surrogate has no meaning without a high one before it. A failed readHex passes
        // both range tests and is caught further down.
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!text_.substr(at_).starts_with("\\u")) return false;
            at_ += 2;
            const long low = readHex();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // Each half gives ten bits: D83D and DE00 leave 3D and 200, and 10000 + F400 + 200
            // makes 1F600, all in hexadecimal.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code < 0) return false;
        append(code);
        return true;
    }

    // One character of UTF-8 that takes more than a byte, as RFC 3629 allows it.
    bool readMultibyte() {
        const auto byte = [this](std::size_t i) {
            // Past the end this gives 0, which lies outside the ranges below, so a character cut
            // short is refused without a length check.
            return at_ + i < text_.size() ? static_cast<unsigned char>(text_[at_ + i]) : 0U;
        };
        const unsigned lead = byte(0);
        unsigned least = 0x80;
        unsigned most = 0xBF;
        std::size_t size = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            size = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            size = 3;
            // Four leads narrow the second byte: E0 and F0 to shut out overlong forms, ED to shut
            // out surrogates, F4 to stay within 10FFFF. Later bytes have the full range from 80 to
            // BF.
            if (lead == 0xE0) least = 0xA0;
            if (lead == 0xED) most = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            size = 4;
            if (lead == 0xF0) least = 0x90;
            if (lead == 0xF4) most = 0x8F;
        } else {
            return false;
        }
        for (std::size_t i = 1; i < size; ++i) {
            const unsigned next = byte(i);
            if (next < (i == 1 ? least : 0x80) || next > (i == 1 ? most : 0xBF)) return false;
        }
        string_.append(text_.substr(at_, size));
        at_ += size;
        return true;
    }

    // Starts on the opening quote and leaves at_ after the closing one. Keys and values share
    // string_, which the next string clears.
    bool readString() {
        ++at_;
        string_.clear();
        for (;;) {
            // The limit counts decoded bytes and is tested before the closing quote: with a limit
            // of 4, "abcd" passes and "abcde" fails. The buffer can overshoot by one character at
            // most.
            if (at_ == text_.size() || string_.size() > maxStringBytes_) return false;
            // Unsigned, so that bytes from 0x80 up are not taken for control characters where char
            // is signed.
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                if (!readEscape()) return false;
            } else if (c >= 0x80) {
                if (!readMultibyte()) return false;
            } else {
                string_ += static_cast<char>(c);
                ++at_;
            }
        }
    }

    std::string_view text_;
    JsonHandler& handler_;
    std::size_t maxStringBytes_;
    std::size_t at_ = 0;
    Expect expect_ = Expect::Value;
    std::vector<bool> open_; // true for an object
    std::string string_;
};

} // namespace

bool streamJson(std::string_view text, JsonHandler& handler, std::size_t maxStringBytes) {
    return Reading(text, handler, maxStringBytes).run();
}

} // namespace platform
