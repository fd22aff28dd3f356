// The options that a new game object is made with.
#pragma once

#include "lib/tarvel/type/weapontype.hpp"
#include "platform/handle.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ombrax {

class GameObject;

// Handed on by reference: an object writes each default it uses into the record, and later objects made from the same
// record find it there and spare the draw. Fields are in alphabetical order, which designated initialisers follow.
struct Param {
    std::optional<double> a; // alpha
    bool aim_myship = false;
    std::optional<double> angle;
    std::optional<double> angle_err;
    std::optional<double> angle_margin;
    std::optional<std::string> asset;
    std::optional<double> b;
    platform::Weak<GameObject> baseins;
    std::optional<GunbitColor> color;
    std::optional<double> distance;
    std::optional<int> gid;
    std::optional<int> gunbitid;
    std::optional<double> h;
    std::optional<std::string> img;
    bool isAdd = false;
    bool isAlert = false;
    bool isBoss = false;
    bool isGround = false;
    bool isScrolled = false;
    std::optional<double> l;
    std::optional<int> lostframe;
    bool manualRemove = false;
    std::optional<std::string> moves;
    bool nosound = false;
    std::optional<int> num;
    std::optional<double> r;
    std::optional<double> radius;
    std::optional<double> rotate;
    std::optional<double> rotatespeed;
    std::optional<double> rotation;
    std::optional<double> rspeed;
    std::optional<double> scale;
    std::optional<double> score;
    std::optional<double> scx;
    std::optional<double> scy;
    std::optional<double> sinspeed;
    std::optional<double> speed;
    std::optional<double> speed_err;
    std::optional<double> sx;
    std::optional<double> sy;
    std::optional<double> t;
    std::optional<int> time;
    std::optional<int> total;
    std::vector<double> tx; // waypoints, or one destination; empty when absent
    std::vector<double> ty;
    std::optional<int> type;
    std::optional<int> vector;
    bool vertical = false;
    std::optional<double> w;
};

// The option, after storing the default in it if it was absent. A default that draws is given as a function.
template <class T, class Default>
T& orDefault(std::optional<T>& option, Default&& fallback) {
    if (!option) {
        if constexpr (std::is_invocable_v<Default>) {
            option = static_cast<T>(fallback());
        } else {
            option = static_cast<T>(fallback);
        }
    }
    return *option;
}

// The same for the first entry of a list.
template <class Default>
double orDefault(std::vector<double>& option, Default&& fallback) {
    if (option.empty()) option.push_back(fallback());
    return option.front();
}

} // namespace ombrax
