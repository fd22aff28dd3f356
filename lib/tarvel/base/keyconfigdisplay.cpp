/*
 * Builds a panel of three radio groups over the user's settings and writes each choice back as
 * soon as it is made. KEY_CONFIG opens it, and PAUSE, which its back button sends, closes it. A
 * selection travels as a RADIO_SELECTED event to the listener of its group, which stores the
 * value, changes the description and announces KEY_CONFIG_CHANGED.
 */
#include "lib/tarvel/base/keyconfigdisplay.hpp"

#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"
#include "lib/util/uniqueid.hpp"

namespace ombrax {

KeyConfigDisplay::KeyConfigDisplay(Shell& shell) : OverlayPanel(shell, "lib.tarvel.base.keyconfigdisplay") {
    openOn(StatusEvent::KEY_CONFIG, [this] { build(); });
    listen(StatusEvent::PAUSE, [this] {
        // These listeners refer to description texts that close removes, so they go first.
        // Dropping them also keeps a reopened panel from storing each choice twice.
        onRadioSelected_.clear();
        close();
    });
}

void KeyConfigDisplay::build() {
    // Static because the groups keep only spans of these arrays, and their listeners read them
    // long after build has returned.
    static constexpr std::array<Choice, 4> opacities{
        {{"0", 0.01, -120}, {"25", 0.25, -40}, {"50", 0.5, 40}, {"100", 1, 120}}};
    static constexpr std::array<Choice, 3> shootModes{{
        {"TYPE A", 0, -80, "TYPE A - always shoot ( no shoot button )."},
        {"TYPE B", 1, 0, "TYPE B - toggle switch on/off."},
        {"TYPE C", 2, 80, "TYPE C - press to shoot."},
    }};
    static constexpr std::array<Choice, 3> powerupModes{{
        {"TYPE A", 0, -80, "TYPE A - show power-up button"},
        {"TYPE B", 1, 0, "TYPE B - press weapon-guage to powerup."},
        {"TYPE C", 2, 80, "TYPE C - press guage-highlight to powerup."},
    }};

    addBackdrop(0.8);
    shell.addImage(*this, "asset_ui/title_keyconfig.png", 0.5, {1, -120});
    addCommand("asset_ui/button_back.png", {0, 130}, StatusEvent::PAUSE);
    UserData& user = shell.env.userData;
    addRadioGroup({"- UI TRANSPARENCY -", -90, 30, opacities}, user.gameUI_alpha,
                  [&user](double value) { user.gameUI_alpha = value; });
    // Groups deal in doubles, so a mode goes in as its number and comes back through int: TYPE B
    // is 1 and is stored as the mode numbered 1.
    addRadioGroup({"- SHOOT BUTTON MODE -", -30, 45, shootModes}, static_cast<int>(user.shootButton_mode),
                  [&user](double value) { user.shootButton_mode = ShootButtonMode{static_cast<int>(value)}; });
    addRadioGroup({"- POWER-UP BUTTON MODE -", 45, 45, powerupModes}, static_cast<int>(user.powerupButton_mode),
                  [&user](double value) { user.powerupButton_mode = PowerupButtonMode{static_cast<int>(value)}; });
}

void KeyConfigDisplay::addRadioGroup(const RadioGroup& layout, double current, std::function<void(double)> store) {
    auto& group = add<Group>();
    group.y = layout.y;
    shell.addText(group, layout.title, FontType::UI_FONT1, 12, colorset::LIGHT_BLUE);
    Text& description = shell.addText(group, "it is description", FontType::UI_FONT1, 10, colorset::DEEP_BLUE, {0, 25});
    // The first choice decides for the whole group: the opacities have no descriptions, so their
    // text stays hidden.
    description.isVisible = !layout.choices.front().description.empty();
    const auto describe = [&description, choices = layout.choices](double value) {
        for (const Choice& choice : choices) {
            // Exact comparison works because the values come from the same table. A value that
            // matches no choice leaves the text as it was.
            if (choice.value == value) description.setText(choice.description);
        }
    };

    const int groupId = shell.ids.getUniqueID();
    for (const Choice& choice : layout.choices) {
        Button& button = addButton(shell, group, "asset_ui/button_radio_off.png", {choice.x, layout.buttonY},
                                   {.text = choice.caption,
                                    .value = choice.value,
                                    .tapSound = SEType::SELECT,
                                    .radioButtonID = groupId,
                                    .radioButtonImage = "asset_ui/button_radio_on.png"});
        button.setScale(0.3);
        // A stored setting that equals none of the choices marks no button.
        if (choice.value == current) button.onRadioAnimation();
    }
    describe(current);

    onRadioSelected_.push_back(shell.dispatcher.listen(
        ButtonEvent::RADIO_SELECTED, [this, groupId, describe, store = std::move(store)](const ButtonEvent& event) {
            // Each group's listener hears the selections of all three groups; the shared id picks
            // out its own.
            if (event.radioButtonID != groupId) return;
            store(std::get<double>(event.value));
            describe(std::get<double>(event.value));
            shell.dispatcher.send(StatusEvent::KEY_CONFIG_CHANGED);
        }));
}

} // namespace ombrax
