/*
 * Gathers what the game needs to know about its device, its setup and its player's saved choices.
 * The constructor reads the device and display, then the settings, then builds default user data
 * and merges the stored record into it. Later changes go to userData in memory and reach storage
 * through saveUserData. The quality flag is held twice, in isHigh and in userData, and the methods
 * that load or set it keep both equal.
 */
#include "lib/util/env.hpp"

#include "lib/util/setup.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/storage.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace ombrax {
namespace {

using nlohmann::json;

constexpr std::string_view BOX = "savedData";
constexpr const char* KEY = "userData";
constexpr std::string_view RELEASE_PATH = "/ombrax_replay/";
constexpr std::string_view TEST_PATH = "/_test_ombrax_replay/";

// The order of the tests matters: the Nexus 7 is accepted by name before the texture limit could
// turn it down. Other Android devices need more than 2048, and the listed architectures are
// refused by exact match.
bool canAffordHighQuality(const platform::DeviceInfo& info, bool isAndroid) {
    constexpr std::array<std::string_view, 5> slowDevices{"iPhone2,1", "iPhone3,1", "iPod2,1", "iPod3,1", "iPod4,1"};
    if (isAndroid && info.model == "Nexus 7") return true;
    if (isAndroid && info.maxTextureSize <= 2048) return false;
    return std::ranges::find(slowDevices, info.architectureInfo) == slowDevices.end();
}

// A `server` setting that names only a host gets the release path.
std::string releaseAddress(const Setup& setup) {
    const std::string host = setup.serverHost();
    std::string address = setup.setting("server", host);
    if (!address.ends_with('/')) address += '/';
    return address == host + '/' ? host + std::string(RELEASE_PATH) : address;
}

} // namespace

// Later initialisers use info, isAndroid and visible, and members are initialised in the order of
// their declaration, so those three must be declared ahead of the members computed from them.
Env::Env(const platform::Platform& platform, Log& log, const Setup& setup)
    : info(platform.system.info()), isSimulator(info.environment == "simulator"),
      isAndroid(info.platformName == "Android"), isiPhone(info.platformName == "iPhone OS"),
      isDebugMode(setup.isDebugMode), screen_width(platform.display.viewport.contentWidth),
      screen_height(platform.display.viewport.contentHeight), visible(platform.display.viewport.visible()),
      total_width(visible.width()), total_height(visible.height()), isHigh(canAffordHighQuality(info, isAndroid)),
      platform_(platform), logger_(log.create("lib.util.env")) {
    logger_.info(infoRecord());
    readSettings(setup);
    setTrial(setup.isTrial);
    // Uses isHigh as worked out from the device, so it must run before loadUserData replaces that
    // value with the saved one.
    buildDefaults(setup);
    // The defaults go in first, so there is a full set of values for the saved record to be merged
    // into.
    userData = defaultData;
    loadUserData();
}

void Env::readSettings(const Setup& setup) {
    server = releaseServer = releaseAddress(setup);
    // In debug mode an address ending in "/ombrax_replay/" gets "/_test_ombrax_replay/" in its
    // place, while releaseServer keeps the release address. An address with another path is left
    // as it is.
    if (isDebugMode && server.ends_with(RELEASE_PATH)) {
        server.resize(server.size() - RELEASE_PATH.size());
        server += TEST_PATH;
    }
    const std::string host = setup.serverHost();
    howtoUrl = setup.setting("howtoUrl", host + "/howto/?ref=app");
    officialUrl = setup.setting("officialUrl", host + "/app/ombrax");
    buyUrl = setup.setting("buyUrl", host + "/store/");
    androidAchievementID = setup.setting("androidAchievementID", "achievement");
    androidLeaderboardID = setup.setting("androidLeaderboardID", "leaderboard");
    if (!isSimulator) {
        adsType = "inneractive";
        adsID = setup.setting("adsID");
    }
    if (isAndroid) {
        // The general buyUrl read above is the fallback, so this line must come after it.
        buyUrl = setup.setting("androidBuyUrl", buyUrl);
        // Replaces the general ID, and on Android it is read in the simulator too.
        adsID = setup.setting("androidAdsID");
        of_productkey = setup.setting("of_productkey");
        of_secret = setup.setting("of_secret");
        of_displayName = setup.setting("of_displayName");
        of_appId = setup.setting("of_appId");
    }
}

void Env::buildDefaults(const Setup& setup) {
    // The cast limits the assignment to the placement part of defaultData and leaves its other
    // fields alone.
    if (isDebugFrame) static_cast<GameScreenPlacement&>(defaultData) = {100, 100, 0.5};
    // Pause and power-up buttons hang on the edges of the visible area, the shoot button on the
    // content size. With a visible right edge of 480 the pause button sits at 450.
    defaultData.pauseButton_x = visible.r - 30;
    defaultData.pauseButton_y = visible.t + 30;
    defaultData.powerupButton_x = visible.r - 50;
    defaultData.powerupButton_y = visible.b - 50;
    defaultData.shootButton_x = screen_width - 120;
    defaultData.shootButton_y = screen_height - 70;
    defaultData.isHigh = isHigh;
    // On a device the name ends in the first five characters of the device ID, as in "iOS Shooter
    // [ab12c]". A shorter ID is used whole. The inner parentheses are needed for both platforms to
    // get that ending.
    defaultData.userName = isSimulator
                               ? setup.setting("userName", "Dragon Rider")
                               : (isAndroid ? "Android Shooter [" : "iOS Shooter [") + info.deviceID.substr(0, 5) + "]";
}

// The texture memory is read anew on each call; the other values come from the info taken at
// construction.
json Env::infoRecord() const {
    return {{"name", info.name},
            {"model", info.model},
            {"deviceID", info.deviceID},
            {"platformName", info.platformName},
            {"platformVersion", info.platformVersion},
            {"version", info.version},
            {"build", info.build},
            {"textureMemoryUsed", platform_.system.textureMemoryUsed()},
            {"maxTextureSize", info.maxTextureSize},
            {"architectureInfo", info.architectureInfo}};
}

std::string Env::infoAll() const {
    // Kept in a variable because items() refers to the object it walks, and a temporary could be
    // gone before the loop starts. The keys come out in alphabetical order.
    const json record = infoRecord();
    std::string text;
    for (const auto& entry : record.items()) text += entry.key() + ":" + dump_data(entry.value()) + "    ";
    return text;
}

// Can be called again at any time: both revisions are rebuilt from their base, so the suffix is
// never added twice.
void Env::setTrial(bool flag) {
    isTrial = flag;
    if (isTrial) {
        stageData = {"lib.tarvel.stage.trial.main"};
    } else {
        stageData = {"lib.tarvel.stage.stage1.main", "lib.tarvel.stage.stage2.main", "lib.tarvel.stage.stage3.main"};
    }
    const std::string_view suffix = isTrial ? "-trial" : "";
    revision = std::string(base_revision).append(suffix);
    ui_revision = std::string(base_ui_revision).append(suffix);
}

void Env::setHighQuality(bool flag) {
    logger_.info("setHighQuality -> ", flag);
    // Both copies change together, because saveUserData writes the one in userData and other code
    // may read isHigh.
    isHigh = userData.isHigh = flag;
    saveUserData();
}

// Changes memory only; the placement is lost unless saveUserData follows.
void Env::gameScreenSetup(const GameScreenPlacement& placement) {
    static_cast<GameScreenPlacement&>(userData) = placement;
}

void Env::loadUserData() {
    logger_.info("loadUserData!!!!!!!!!!");
    // A box without the key yields a null json here instead of an error.
    const json saved = platform_.storage.load(BOX).value(KEY, json());
    logger_.info("retrieve userData -> ", saved);
    userData.merge(saved);
    // Lets the merged choice override the guess made from the device.
    isHigh = userData.isHigh;
    logger_.info(userData.toJson());
}

void Env::saveUserData() {
    const json record = userData.toJson();
    logger_.info("saveUserData!!!!!!!!!!");
    logger_.info("userData ->");
    logger_.info(record);
    store(record);
}

// Empties the stored record but leaves userData and isHigh as they are, so a later saveUserData in
// the same run writes the current values back.
void Env::resetUserData() {
    logger_.info("resetUserData!!!!!!!!!!");
    store(json::object());
}

// Loads the whole box and replaces one key, so that other entries in the same box survive the
// save.
void Env::store(const json& record) {
    json box = platform_.storage.load(BOX);
    box[KEY] = record;
    platform_.storage.save(BOX, box);
}

// A snapshot of the current values. The starting content is given by its record's name and the
// difficulty by its code, not by their enum values.
json Env::getGameSettings() const {
    return {{"server", server},
            {"howtoUrl", howtoUrl},
            {"officialUrl", officialUrl},
            {"buyUrl", buyUrl},
            {"revision", revision},
            {"ui_revision", ui_revision},
            {"stageData", stageData},
            {"stageTotal", stageTotal()},
            {"r_seed", r_seed},
            {"isHitVisible", isHitVisible},
            {"isDebugFrame", isDebugFrame},
            {"isNoDeath", isNoDeath},
            {"isDebugWeapon", isDebugWeapon},
            {"isShortStage", isShortStage},
            {"isHighSpeed", isHighSpeed},
            {"isHighSpeedBy", isHighSpeedBy},
            {"isHiddenAd", isHiddenAd},
            {"isDebugMode", isDebugMode},
            {"startStage", startStage},
            {"startContent", recordOf(startContent).name},
            {"difficulty", codeOf(difficulty)},
            {"isHigh", isHigh},
            {"isGame", isGame},
            {"isGamePlay", isGamePlay}};
}

} // namespace ombrax
