/*
 * Sets blocks from top to bottom as nodes in a group, and reports the height used and the boxes of
 * the links. Typesetter keeps a cursor, y_, and a pending line: flow cuts a span into words or a
 * picture, append adds them to the line or breaks it, and endLine places the pieces and moves the
 * cursor down. Until then a piece's x counts from the start of its line. The latest aside is
 * remembered, and indents the paragraphs and subheadings that begin above its lower edge.
 */
#include "platform/htmllayout.hpp"

#include "platform/ascii.hpp"
#include "platform/chrome.hpp"
#include "platform/textwrap.hpp"

#include <cmath>
#include <optional>

namespace platform::html {
namespace {

constexpr double MARGIN = 12;
constexpr double GAP = 6; // below a block
constexpr double LIST_INDENT = 14;
constexpr double ASIDE_GAP = 10;
constexpr double MAX_ASIDE_SHARE = 0.4;

struct TextStyle {
    double size;
    bool isBold;
    Color color;
    double spaceAbove = 0;
};

TextStyle styleOf(Block::Kind kind) {
    switch (kind) {
    case Block::Kind::Title: return {19, true, WHITE};
    case Block::Kind::Heading: return {15, true, chrome::GOLD, 8};
    case Block::Kind::Subheading: return {13.5, true, WHITE};
    default: return {13, false, chrome::INK}; // the smallest that reads at half scale
    }
}

// Words of one span that share a line, or a picture.
struct Piece {
    // Words have a font and no picture, pictures the reverse. With neither, the piece is a picture
    // that has not arrived and merely holds its room. The pointers are borrowed, so the blocks
    // must outlive the line.
    const Span* span = nullptr;
    const Font* font = nullptr;
    const Picture* picture = nullptr;
    std::string text;
    double x = 0;
    Point size;
};

class Typesetter {
public:
    Typesetter(Group& page, double width, Assets& assets, const PictureSource& pictureAt)
        : page_(page), assets_(assets), pictureAt_(pictureAt), right_(width - MARGIN) {}

    Layout run(std::span<const Block> blocks) {
        for (const Block& block : blocks) set(block);
        // An aside may reach below the last block, so the taller of the two decides.
        layout_.height = std::max(y_, aside_.b) + MARGIN;
        return std::move(layout_);
    }

private:
    void set(const Block& block) {
        block_ = &block;
        style_ = styleOf(block.kind);
        const bool runsBesideAside = block.kind == Block::Kind::Paragraph || block.kind == Block::Kind::Subheading;
        // Titles, headings, rules and further asides start below the current aside, so two asides
        // do not overlap.
        if (!runsBesideAside) y_ = std::max(y_, aside_.b);
        y_ += style_.spaceAbove;
        // Decided once per block: a paragraph that starts beside the aside keeps its indent even
        // for lines that end up below it.
        left_ = (y_ < aside_.b ? aside_.r : MARGIN) + block.listDepth * LIST_INDENT;

        // The cursor is not moved past the picture, so the next block starts level with its top.
        // The block must hold a span.
        if (block.kind == Block::Kind::Aside) return setAside(block.spans.front());
        if (!block.marker.empty()) {
            chrome::addLabel(page_, fontOf({}), block.marker, chrome::GOLD, {left_ - 4, y_}, ReferencePoint::TopRight);
        }
        for (const Span& span : block.spans) flow(span);
        endLine();
        if (block.kind == Block::Kind::Rule || block.kind == Block::Kind::Heading) {
            page_.add<Rect>(Box{left_, y_ + 1, right_, y_ + 1.5}, chrome::EDGE);
            y_ += 2;
        }
        // The condition covers both tests: list items and subheadings get 2 below them, other
        // blocks 6.
        y_ += block.listDepth > 0 || block.kind == Block::Kind::Subheading ? GAP / 3 : GAP;
    }

    void setAside(const Span& span) {
        const Piece piece = pictureOf(span, (right_ - left_) * MAX_ASIDE_SHARE);
        place(piece, {left_, y_});
        // The box includes the gaps, so its right and lower edges are where text may begin.
        aside_ = {left_, y_, left_ + piece.size.x + ASIDE_GAP, y_ + piece.size.y + GAP};
    }

    void flow(const Span& span) {
        if (span.kind == Span::Kind::Picture) return append(pictureOf(span, room()));
        if (span.kind == Span::Kind::LineBreak) {
            // A break after words just ends their line; on an empty line it leaves a blank one, so
            // two breaks in a row show as a gap.
            if (line_.empty()) y_ += fontOf(span).lineHeight();
            return endLine();
        }
        for (auto next = span.text.begin(); next != span.text.end();) {
            const auto first = std::find_if_not(next, span.text.end(), isSpace);
            // Any run of white space counts as one blank, owed until the next word. It carries
            // over from span to span, so "a <b>b</b>" keeps its gap.
            owesBlank_ |= first != next;
            next = std::find_if(first, span.text.end(), isSpace);
            const Font& font = fontOf(span);
            for (std::string& word : wrapText(font, {first, next}, room())) {
                const Point size{font.measure(word), font.lineHeight()};
                append({.span = &span, .font = &font, .text = std::move(word), .size = size});
            }
        }
    }

    // Places the piece after the line's last one, or on a new line if it would pass the right
    // edge. A blank owed at the start of a line is dropped.
    void append(Piece piece) {
        const bool hasBlank = std::exchange(owesBlank_, false) && !line_.empty();
        piece.x = lineWidth() + (hasBlank ? fontOf({}).measure(" ") : 0);
        if (piece.x + piece.size.x > room()) {
            // What follows a word with no blank, such as the full stop after a bold word, goes down with it.
            std::optional<Piece> word = hasBlank || !piece.font ? std::nullopt : takeLastWord();
            endLine();
            piece.x = 0;
            // If "bold" and then "." overflow, "bold" opens the new line at 0 and the full stop
            // follows at its width.
            if (word) {
                piece.x = word->size.x;
                line_.push_back(std::move(*word));
            }
        }
        // Words of one span grow into one label. A picture's span yields a single piece, so a run
        // reached below has a font.
        if (line_.empty() || line_.back().span != piece.span) return line_.push_back(std::move(piece));
        Piece& run = line_.back();
        run.text += (hasBlank ? " " : "") + piece.text;
        // The joined text is measured afresh, so the width is that of the label as it will be
        // drawn.
        run.size.x = run.font->measure(run.text);
    }

    // Null when the line holds no other word, or ends in a picture.
    std::optional<Piece> takeLastWord() {
        if (line_.empty() || !line_.back().font) return std::nullopt;
        Piece& run = line_.back();
        const std::size_t blank = run.text.rfind(' ');
        if (blank == std::string::npos) {
            // Taking the sole word would leave an empty line behind and gain no room.
            if (line_.size() == 1) return std::nullopt;
            Piece word = std::move(run);
            line_.pop_back();
            word.x = 0;
            return word;
        }
        // From the run "in bold" this takes "bold" and leaves "in", without the blank.
        Piece word{.span = run.span, .font = run.font, .text = run.text.substr(blank + 1)};
        word.size = {word.font->measure(word.text), run.size.y};
        run.text.erase(blank);
        run.size.x = run.font->measure(run.text);
        return word;
    }

    // Does nothing to the cursor when no piece is waiting, so it can be called after a break or
    // for a rule.
    void endLine() {
        double height = 0;
        for (const Piece& piece : line_) height = std::max(height, piece.size.y);
        const double left = left_ + (block_->isCentered ? (room() - lineWidth()) / 2 : 0);
        // Lower pieces are centred on the tallest: beside a picture 40 high, a word 16 high sits
        // 12 down.
        for (const Piece& piece : line_) place(piece, {left + piece.x, y_ + (height - piece.size.y) / 2});
        y_ += std::ceil(height);
        line_.clear();
    }

    void place(const Piece& piece, Point at) {
        const Box box{at.x, at.y, at.x + piece.size.x, at.y + piece.size.y};
        const bool isLink = !piece.span->link.empty();
        // A link spread over several pieces or lines gets one box for each piece, all with the
        // same reference.
        if (isLink) layout_.links.push_back({box, piece.span->link});
        if (piece.picture) {
            // Its own shape is kept, inside the box that the page gives it.
            auto& image = page_.add<Image>(*piece.picture);
            // The smaller ratio wins: an image of 200 by 100 in a box of 100 by 100 is halved,
            // with 25 free above and below.
            image.setScale(std::min(box.width() / image.width(), box.height() / image.height()));
            image.setPosition(box.center());
        } else if (piece.font) {
            const Color color = isLink ? chrome::GOLD : piece.span->isBold && !style_.isBold ? WHITE : style_.color;
            chrome::addLabel(page_, *piece.font, piece.text, color, at, ReferencePoint::TopLeft);
            if (isLink) page_.add<Rect>(Box{box.l, box.b - 1.5, box.r, box.b - 1}, color);
        }
    }

    [[nodiscard]] Piece pictureOf(const Span& span, double maxWidth) const {
        Piece piece{.span = &span, .size = {span.width, span.height}};
        Point& size = piece.size;
        if (const Picture* picture = pictureAt_(span.text); picture && picture->width > 0 && picture->height > 0) {
            piece.picture = picture;
            // A missing side follows from the picture's shape: height 50 for a picture of 200 by
            // 100 gives width 100. With neither side given, its own size is used.
            if (size.x == 0) size.x = size.y == 0 ? picture->width : size.y * picture->width / picture->height;
            if (size.y == 0) size.y = size.x * picture->height / picture->width;
        }
        // Both sides shrink alike: 400 by 200 in a room of 300 becomes 300 by 150.
        if (size.x > maxWidth) size = {maxWidth, size.y * maxWidth / size.x};
        return piece;
    }

    [[nodiscard]] const Font& fontOf(const Span& span) const {
        return assets_.font(span.isBold || style_.isBold ? "system-bold" : "system", style_.size);
    }
    // At least 1, so deep indents in a narrow page cannot make the width zero or negative.
    [[nodiscard]] double room() const { return std::max(right_ - left_, 1.0); }
    [[nodiscard]] double lineWidth() const { return line_.empty() ? 0 : line_.back().x + line_.back().size.x; }

    Group& page_;
    Assets& assets_;
    const PictureSource& pictureAt_;
    Layout layout_;

    const Block* block_ = nullptr;
    TextStyle style_{};
    double left_ = MARGIN;
    double right_;
    double y_ = GAP;
    Box aside_; // with the space around it
    std::vector<Piece> line_;
    bool owesBlank_ = false;
};

} // namespace

Layout layOut(std::span<const Block> blocks, Group& into, double width, Assets& assets,
              const PictureSource& pictureAt) {
    return Typesetter(into, width, assets, pictureAt).run(blocks);
}

} // namespace platform::html
