/*
 * Reads a running rig without changing it, in three forms: a hash of the play, a JSON record of
 * the application, and a JSON list of what is drawn. The hash and the records walk the same table
 * of object lists, the hash leaving out those that are not hit-tested. The application record
 * takes in the game's own fields, hash included, while a game is shown; the hash and the list of
 * looks need one, as the rig throws without it.
 */
#include "tools/drive/state.hpp"

#include "lib/tarvel/base/controller.hpp"
#include "platform/jsontext.hpp"
#include "tools/drive/rig.hpp"

#include <nlohmann/json.hpp>

#include <bit>
#include <iomanip>
#include <sstream>

namespace ombrax::drive {
namespace {

using Json = nlohmann::ordered_json;
using platform::jsonNumber;

class Hash {
public:
    // Everything becomes a double first, so flags, enums and counts mix alike. The fold runs from
    // left to right, and the order changes the result.
    template <class... Numbers>
    void add(Numbers... numbers) {
        (mix(static_cast<double>(numbers)), ...);
    }
    void addActor(const Actor& actor) { add(actor.x, actor.y, actor.set.durability); }

    [[nodiscard]] std::uint64_t value() const { return value_; }

private:
    // Compilers may differ in the sign of a zero and in the bits of what is not a jsonNumber; play cannot tell them
    // apart.
    void mix(double jsonNumber) {
        // Adding 0.0 turns -0.0 into 0.0, and each NaN becomes the same 1.
        const std::uint64_t bits = std::isnan(jsonNumber) ? 1 : std::bit_cast<std::uint64_t>(jsonNumber + 0.0);
        value_ = (value_ ^ bits) * 0x9E3779B97F4A7C15;
        // A product carries its changes upward only; the shift brings the high bits back down.
        value_ ^= value_ >> 32;
    }

    // Not 0, since zeros added to a hash of 0 would leave it at 0 and go uncounted.
    std::uint64_t value_ = 1;
};

Json point(Point p) {
    return {{"x", jsonNumber(p.x)}, {"y", jsonNumber(p.y)}};
}

Json objectsOf(const Field& field) {
    Json lists;
    for (const NamedList& named : OBJECT_LISTS) {
        // Made an array at once, so an empty list shows as [] and not as null.
        Json& list = lists[named.name] = Json::array();
        for (const GameObject& object : (field.*named.list).firstToLast()) {
            list.push_back({{"id", object.id},
                            {"type", nameOf(object.postedAs)},
                            {"x", jsonNumber(object.x)},
                            {"y", jsonNumber(object.y)},
                            {"durability", jsonNumber(object.set.durability)}});
        }
    }
    return lists;
}

// Where a node is drawn, in the pixels of a shot, which has two to a unit of content.
Json shotBox(const Node& node, const Rig& rig) {
    // Left, top, right, bottom, measured from the visible corner: with visible.l at -20, a left
    // edge at 30 gives 2 * 50 = 100.
    const platform::Box box = node.contentBounds();
    const platform::Box& visible = rig.app.env.visible;
    return {jsonNumber(2 * (box.l - visible.l)), jsonNumber(2 * (box.t - visible.t)),
            jsonNumber(2 * (box.r - visible.l)), jsonNumber(2 * (box.b - visible.t))};
}

// The first picture that the object shows, or none for an unseen one.
const platform::Image* firstPicture(const platform::Group& group) {
    // Depth first, in child order; a group without a picture leads on to its next sibling. The
    // kind is checked before each cast, which is unchecked itself.
    for (const Node* child = group.firstChild(); child; child = child->nextSibling()) {
        if (child->kind() == Node::Kind::Image) return static_cast<const platform::Image*>(child);
        if (child->kind() != Node::Kind::Group) continue;
        if (const auto* inner = firstPicture(static_cast<const platform::Group&>(*child))) return inner;
    }
    return nullptr;
}

// Completes the caller's description with picture and box. The path is that of the first picture,
// but the box spans the whole actor.
void addLook(Json& looks, const Actor& actor, const Rig& rig, Json who) {
    const platform::Image* picture = firstPicture(actor);
    if (!picture || !actor.isVisible) return;
    who["picture"] = picture->picture().path;
    who["box"] = shotBox(actor, rig);
    looks.push_back(std::move(who));
}

Json gameOf(const Rig& rig) {
    const Controller& controller = rig.controller();
    const Status& status = rig.app.status;
    std::ostringstream hash;
    // Written as 16 hex digits because a reader that holds JSON numbers as doubles would keep just
    // 53 of the 64 bits.
    hash << std::hex << std::setfill('0') << std::setw(16) << playHash(rig);
    return {{"frames", controller.frames()},
            {"stage", status.stage_current},
            {"difficulty", codeOf(status.difficulty)},
            {"randomTarget", rig.app.math.randomTarget()},
            {"hash", hash.str()},
            {"score", jsonNumber(status.score)},
            {"score_rate", jsonNumber(status.score_rate)},
            {"boost", jsonNumber(status.current_boost_limit)},
            {"life", status.myship_life},
            {"remain", status.myship_remain},
            {"ship", point(controller.field().ship().position())},
            {"scroll", point(controller.stage().scroll)},
            {"objects", objectsOf(controller.field())}};
}

} // namespace

// The order of the values is part of the result: adding, dropping or moving one changes the
// hashes, and those noted earlier no longer compare.
std::uint64_t playHash(const Rig& rig) {
    const Controller& controller = rig.controller();
    const Status& status = rig.app.status;
    Hash hash;
    hash.add(rig.app.math.randomTarget(), controller.frames(), controller.myshipTarget().x, controller.myshipTarget().y,
             controller.stage().scroll.x, controller.stage().scroll.y);
    hash.add(status.stage_id, status.difficulty, status.frames, status.score, status.score_rate, status.current_boost,
             status.current_boost_limit, status.myship_life, status.myship_remain, status.myship_isActive,
             status.myship_isDead, status.current_gunbit, status.type_myshot, status.type_gunbitshot);
    for (const Shooter& shooter : controller.field().ins_myships) {
        hash.addActor(*shooter.body);
        for (const ShotObject& shot : shooter.shots.firstToLast()) hash.addActor(shot);
    }
    for (const NamedList& named : OBJECT_LISTS) {
        if (!named.isHitTested) continue;
        const Field::List& list = controller.field().*named.list;
        // The size marks where a list begins, so an object that passes from the end of one list to
        // the start of the next still changes the hash.
        hash.add(list.size());
        for (const GameObject& object : list.firstToLast()) hash.addActor(object);
    }
    return hash.value();
}

Json looksOf(const Rig& rig) {
    Json looks = Json::array();
    const Field& field = rig.controller().field();
    for (const NamedList& named : OBJECT_LISTS) {
        for (const GameObject& object : (field.*named.list).firstToLast())
            addLook(looks, object, rig, {{"list", named.name}, {"type", nameOf(object.postedAs)}});
    }
    for (std::size_t index = 0; index < field.ins_myships.size(); ++index) {
        // Shots have no posted type to name here, so they carry the index of their shooter.
        for (const ShotObject& shot : field.ins_myships[index].shots.firstToLast())
            addLook(looks, shot, rig, {{"list", "shots"}, {"shooter", index}});
    }
    return looks;
}

Json stateOf(const Rig& rig) {
    const App& app = rig.app;
    // Set to null first, so these keys are there, and in this order, even with nothing to report.
    // By contrast, "exited" appears only once it is true.
    Json state{{"content", nullptr}, {"alert", nullptr}, {"music", nullptr}};
    if (const auto content = app.switcher.currentType()) state["content"] = recordOf(*content).name;
    if (const platform::Alert* alert = rig.headless.dialogs.currentAlert()) {
        state["alert"] = {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
    }
    if (const auto track = app.bgm.current()) state["music"] = recordOf(*track).name;
    state["missing"] = rig.headless.missing();
    state["userData"] = app.env.userData.toJson();
    if (rig.headless.system.hasExited) state["exited"] = true;
    // The check keeps gameOf from throwing between games. Its fields join the top level.
    if (app.game()) state.update(gameOf(rig));
    return state;
}

} // namespace ombrax::drive
