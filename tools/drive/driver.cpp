/*
 * Turns one line of text into one act on the rig and one JSON answer. The first word picks a row
 * of a constant table, and the row's function reads the remaining words, acts through the rig and
 * may set an answer of its own. Failures travel as exceptions to a single catch, which makes them
 * the answer. Where no answer was set, the rig's state is given, with a count of the events sent
 * since the previous command.
 */
#include "tools/drive/driver.hpp"

#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "platform/desktop/window.hpp"
#include "tools/drive/fields.hpp"
#include "tools/drive/montage.hpp"
#include "tools/drive/rig.hpp"
#include "tools/drive/state.hpp"
#include "tools/drive/words.hpp"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace ombrax::drive {
namespace {

using Json = nlohmann::ordered_json;
using platform::SystemEvent;

// Bounds the columns as well as the count, and with them the size of the sheet, which is made
// whole before the first picture is taken.
constexpr int MAX_MONTAGE_PICTURES = 400;

// A command reads all its words before it acts, so that a malformed one changes nothing.
struct Call {
    Rig& rig;
    Words words;
    Json answer; // left null, the state is the answer

    // Wraps the reading of the final argument. The argument is evaluated before this body runs, so
    // the word is read first, then the end of the line is checked, and only then does the caller
    // get a value to act on.
    template <class T>
    T last(T value) const {
        words.expectEnd();
        return value;
    }
};

void require(bool isDone, const std::string& otherwise) {
    if (!isDone) throw std::runtime_error(otherwise);
}

ContentType readContent(Words& words) {
    const std::string name = words.word();
    const auto content = findType<ContentType>(name);
    require(content.has_value(), "no screen is called " + name);
    return *content;
}

Point readPoint(Words& words) {
    const double x = words.number();
    return {x, words.number()};
}

// Finds an event by its place in the class's comma-separated list of constants. The position,
// counted from 0, becomes the enum's value, so the list and the enum must keep the same order: in
// "A, B, C" the word C gives 2.
template <class Event>
typename Event::Name readEvent(Words& words) {
    const std::string wanted = words.word();
    std::istringstream names{std::string(Event::eventClass.constants)};
    int index = 0;
    // std::ws drops the blanks before each name; a blank before a comma would stay part of the
    // name and spoil the match.
    for (std::string name; std::getline(names >> std::ws, name, ','); ++index) {
        if (name == wanted) return static_cast<typename Event::Name>(index);
    }
    throw std::runtime_error("no " + std::string(Event::eventClass.name) + " is called " + wanted);
}

// Only checks the line: the answer stays null, so run fills in the state.
void state(Call& call) {
    call.words.expectEnd();
}

void step(Call& call) {
    call.rig.step(call.last(call.words.integer()));
}

void until(Call& call) {
    const ContentType content = readContent(call.words);
    const int frames = call.last(call.words.integer());
    require(call.rig.runUntil(content, frames),
            std::string(recordOf(content).name) + " was not reached in " + std::to_string(frames) + " frames");
}

void touch(Call& call) {
    const int id = call.words.integer();
    // The index of the chosen word is cast straight to the enum, so these words must stand in the
    // order of TouchPhase's values.
    const auto phase = static_cast<TouchPhase>(call.words.choice({"began", "moved", "ended", "cancelled"}));
    const Point at = call.last(readPoint(call.words));
    call.rig.headless.touch({id, phase, at.x, at.y});
}

void press(Call& call) {
    // Takes the rest of the line rather than one word, so that a text with blanks in it can be
    // named.
    const std::string what = call.words.rest();
    require(call.rig.headless.press(what), "nothing visible shows " + what);
}

void system(Call& call) {
    // The first three words of the choice share their indices with this array. "back" has index 3,
    // past the end, and is sent as a key instead.
    constexpr std::array EVENTS{SystemEvent::ApplicationSuspend, SystemEvent::ApplicationResume,
                                SystemEvent::ApplicationExit};
    const std::size_t chosen = call.last(call.words.choice({"suspend", "resume", "exit", "back"}));
    if (chosen < EVENTS.size()) {
        call.rig.headless.send(EVENTS[chosen]);
    } else {
        call.rig.headless.pressKey("back");
    }
}

void set(Call& call) {
    const std::string key = call.words.word();
    // The JSON is parsed before setSetting is entered, so malformed text throws while the setting
    // is still untouched.
    setSetting(call.rig, key, nlohmann::json::parse(call.words.rest()));
}

void show(Call& call) {
    call.rig.show(call.last(readContent(call.words)));
}

void arena(Call& call) {
    call.words.expectEnd();
    call.rig.showArena();
}

void spawn(Call& call) {
    const ObjectAddEvent::Name event = readEvent<ObjectAddEvent>(call.words);
    const std::string name = call.words.word();
    const auto type = findObjectType(name);
    require(type.has_value(), "no object type is called " + name);
    const Point at = readPoint(call.words);
    // With no words left the object gets a default Param; otherwise all that remains is read as
    // one JSON object, which may contain blanks.
    Param param = call.words.isEmpty() ? Param{} : readParam(call.rig, nlohmann::json::parse(call.words.rest()));
    require(call.rig.app.game(), "no game is shown");
    call.rig.app.shell.post(event, *type, at, param);
}

void send(Call& call) {
    const StatusEvent::Name name = readEvent<StatusEvent>(call.words);
    // X counts as 0 when it is left out. The event goes through the same dispatcher whose onSend
    // the driver listens to.
    call.rig.app.dispatcher.send(StatusEvent{name, call.last(call.words.isEmpty() ? 0 : call.words.number())});
}

void hit(Call& call) {
    GameObject& object = call.rig.object(call.words.integer());
    object.hitted(call.last(call.words.number()));
}

void pilot(Call& call) {
    call.rig.setPilot(call.last(call.words.choice({"on", "off"})) == 0);
}

void replay(Call& call) {
    const bool saves = call.words.choice({"save", "load"}) == 0;
    const std::string file = call.words.rest();
    Replay& held = call.rig.app.replay;
    if (saves) {
        // Checked ahead of the write, so that a refused save leaves an existing file as it was.
        require(held.enabled(), "no replay is held");
        require(platform::writeFile(file, held.json_datas()), "cannot write " + file);
    } else {
        auto text = platform::readFile(file);
        require(text.has_value(), "cannot read " + file);
        require(held.read(std::move(*text)), "the replay was refused");
    }
}

void shot(Call& call) {
    const std::string file = call.words.rest();
    require(call.rig.headless.shot(file), "cannot write " + file);
}

// Draws the frame with the enemy bullets or the dragon's shots unseen, to show what lies behind them. They are shown
// again before play goes on.
void shotWithout(Call& call) {
    const bool hidesBullets = call.words.choice({"bullets", "shots"}) == 0;
    const std::string file = call.words.rest();
    require(call.rig.app.game(), "no game is shown");
    Field& field = call.rig.controller().field();
    std::vector<std::pair<Actor*, bool>> hidden;
    // Keeps each actor's former flag beside its address, because some may be invisible already and
    // must not be revealed by the restoring loop. No frame is stepped between hiding and
    // restoring.
    const auto hide = [&hidden](Actor& actor) { hidden.emplace_back(&actor, std::exchange(actor.isVisible, false)); };
    if (hidesBullets) {
        for (GameObject& bullet : field.ins_bullet.firstToLast()) hide(bullet);
        for (GameObject& bullet : field.ins_bulleth.firstToLast()) hide(bullet);
    } else {
        for (Shooter& shooter : field.ins_myships) {
            for (ShotObject& shot : shooter.shots.firstToLast()) hide(shot);
        }
    }
    // The result is held until the flags are back. Requiring success at this point would throw
    // past the loop below and leave the actors unseen in play.
    const bool isWritten = call.rig.headless.shot(file);
    for (auto [actor, wasVisible] : hidden) actor->isVisible = wasVisible;
    require(isWritten, "cannot write " + file);
}

void montage(Call& call) {
    // The file is a single word here because numbers follow it, so unlike in shot its name cannot
    // contain a blank.
    const std::string file = call.words.word();
    const int columns = call.words.integer(1, MAX_MONTAGE_PICTURES);
    const int count = call.words.integer(1, MAX_MONTAGE_PICTURES);
    const int every = call.last(call.words.integer());
    // Taking the pictures moves the game on by (COUNT - 1) * EVERY frames, and it stays there even
    // if the file cannot be written: 9 pictures, 10 frames apart, advance it by 80.
    require(writePng(takeMontage(call.rig, columns, count, every), file), "cannot write " + file);
}

void drawing(Call& call) {
    call.words.expectEnd();
    platform::Window& window = call.rig.headless.window();
    // Must come before the figures are read, or they would describe whatever was built last
    // instead of the present frame.
    window.build();
    // Triangles are counted as three vertices each, with none shared: 600 vertices make 200.
    call.answer = {{"drawCalls", window.drawList().batches().size()},
                   {"triangles", window.drawList().vertices().size() / 3},
                   {"textureBytes", window.textures().bytesUsed()},
                   {"decodedLate", Json::array()}};
    for (const platform::Picture* late : window.textures().latecomers())
        call.answer["decodedLate"].push_back(late->path);
}

void looks(Call& call) {
    call.words.expectEnd();
    require(call.rig.app.game(), "no game is shown");
    call.answer["looks"] = looksOf(call.rig);
}

void randomTable(Call& call) {
    call.words.expectEnd();
    // The qualifier is needed, since the bare name would find this command function itself.
    const auto table = ombrax::randomTable();
    call.answer["table"] = std::vector(table.begin(), table.end());
}

struct Command {
    std::string_view usage; // begins with the name
    std::string_view effect;
    void (*run)(Call&);

    // For a usage without a blank, such as "state", find gives npos and substr then takes the
    // whole text.
    [[nodiscard]] std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// Both the lookup and the help read this table, so a new command needs a function above and a row
// here. The whole name must match: "shot" does not find "shot-without".
constexpr Command COMMANDS[] = {
    {"state", "nothing", state},
    {"step N", "run N display frames", step},
    {"until CONTENT N", "run until that screen shows with the curtain hidden, N frames at most", until},
    {"touch ID PHASE X Y", "one touch event: began, moved, ended or cancelled", touch},
    {"press WHAT", "tap the topmost node that shows this picture path or this text", press},
    {"system EVENT", "suspend, resume, exit or back", system},
    {"set KEY JSON", "write a field of the settings object, or userData.KEY", set},
    {"show CONTENT", "switch to that screen at once", show},
    {"arena", "the play screen, on a stage with no script and no scroll", arena},
    {"spawn EVENT TYPE X Y [JSON]", "send an object-add event", spawn},
    {"send EVENT [X]", "send a status event", send},
    {"hit ID DAMAGE", "damage a listed object", hit},
    {"pilot on|off", "let the automatic player steer, boost and dodge", pilot},
    {"replay save|load FILE", "write the held replay, or read one as a download would", replay},
    {"shot FILE", "draw the present frame to a PNG", shot},
    {"shot-without bullets|shots FILE", "the same, with the enemy bullets or the ship's shots unseen", shotWithout},
    {"montage FILE COLUMNS COUNT EVERY", "COUNT half-size shots, EVERY frames apart, in one PNG", montage},
    {"drawing", "answer what the present frame costs to draw", drawing},
    {"looks", "answer the picture and the drawn box, in pixels of a shot, of everything in play", looks},
    {"random-table", "answer the table of the random source", randomTable},
};

} // namespace

// The listener captures this, so the driver must not move while counting_ is held, and the rig
// must outlive it. counting_ is declared after sent_ and is therefore destroyed before the map it
// writes to.
Driver::Driver(Rig& rig)
    : rig_(rig), counting_(rig.app.dispatcher.onSend.listen([this](const std::string& name) { ++sent_[name]; })) {}

Json Driver::run(std::string_view line) {
    Call call{rig_, Words(line)};
    try {
        const std::string name = call.words.word();
        const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
        require(command != std::end(COMMANDS), "no command is called " + name);
        command->run(call);
    } catch (const std::exception& error) {
        // Replaces whatever the command had already put in its answer. Being non-null, it also
        // keeps the state from being added below.
        call.answer = {{"error", error.what()}};
    }
    if (call.answer.is_null()) {
        call.answer = stateOf(rig_);
        call.answer["sent"] = sent_;
    }
    // Cleared after every command, including those that failed or gave their own answer, so counts
    // do not pile up until the next state is shown.
    sent_.clear();
    return call.answer;
}

std::string Driver::help() {
    std::ostringstream text;
    for (const Command& command : COMMANDS) {
        // setw applies to the next item only and never cuts it. The longest usage, that of
        // montage, has 32 characters, which leaves two blanks before its effect.
        text << "  " << std::left << std::setw(34) << command.usage << command.effect << '\n';
    }
    return text.str();
}

} // namespace ombrax::drive
