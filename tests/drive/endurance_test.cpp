/*
 * Checks what could build up or break over long use. Twenty games played in one rig must end with
 * the same counts of listeners, pending calls and display nodes, which census collects with the
 * help of nodesIn. A process killed while saving must leave a record that loads in full.
 */
#include "platform/desktop/storage.hpp"
#include "tools/drive/rig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace ombrax::drive {
namespace {

// Counts the node itself and everything below it, so a group with two leaves gives 3. The check of
// the kind makes the cast to Group valid.
std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    if (node.kind() != Node::Kind::Group) return count;
    for (const Node* child = static_cast<const Group&>(node).firstChild(); child; child = child->nextSibling()) {
        count += nodesIn(*child);
    }
    return count;
}

std::array<std::size_t, 6> census(const Rig& rig) {
    const platform::Headless& host = rig.headless;
    return {rig.app.dispatcher.listenerCount(),   host.scheduler.enterFrame.listenerCount(),
            host.display.onTouch.listenerCount(), host.scheduler.pendingCount(),
            nodesIn(host.display.stage),          nodesIn(host.display.overlay)};
}

TEST(Endurance, TwentyGamesLeaveNothingBehind) {
    Rig rig;
    Env& env = rig.app.env;
    env.difficulty = Difficulty::INSANE;
    std::optional<decltype(census(rig))> afterFirst;
    for (int game = 0; game < 20; ++game) {
        // Stages run 1, 2, 3, 1 and so on while the length alternates, so all six combinations
        // come up within six games.
        env.startStage = game % 3 + 1;
        env.isShortStage = game % 2 == 0;
        rig.show(ContentType::GAMEPLAY);
        rig.step(1500);
        // The game may already be over after 1500 frames; the ship is only taken away from one
        // still running.
        if (rig.app.game() != nullptr) {
            rig.app.status.myship_remain = 0;
            rig.app.status.setDead();
        }
        ASSERT_TRUE(rig.runUntil(ContentType::GAMEOVER, 600));
        rig.step(600);
        // The baseline is taken after the first game, so what is set up once and kept does not
        // count as left behind.
        if (!afterFirst) afterFirst = census(rig);
        ASSERT_EQ(census(rig), afterFirst) << "game " << game + 1;
    }
}

TEST(Endurance, AKillDuringASaveLeavesAWholeRecord) {
    const platform::TemporaryFolder folder;
    platform::FileStorage storage(folder.path());
    const std::string padding(200'000, 'x');
    const auto save = [&](int count) { storage.save("savedData", {{"count", count}, {"padding", padding}}); };
    // Gives load a whole record to find even if the first child dies before finishing a save.
    save(0);
    for (unsigned round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's checks.
            for (int count = 1;; ++count) save(count); // until it is killed
        }
        usleep(1000 + 700 * round); // only spreads the kills over the save
        kill(child, SIGKILL);
        // Waits until the child is gone, so nothing is still writing when the record is read.
        waitpid(child, nullptr, 0);
        ASSERT_EQ(storage.load("savedData").value("padding", ""), padding);
    }
}

} // namespace
} // namespace ombrax::drive
