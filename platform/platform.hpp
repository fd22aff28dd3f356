// Everything an application runs on, as one bundle of references. The desktop and the headless twin each fill one.
#pragma once

namespace platform {

class Ads;
class Assets;
class Audio;
class Dialogs;
class Display;
class GameNetwork;
class Http;
class Scheduler;
class Storage;
class System;

struct Platform {
    Scheduler& scheduler;
    Display& display;
    Assets& assets;
    Audio& audio;
    Dialogs& dialogs;
    Storage& storage;
    Http& http;
    System& system;
    Ads& ads;
    GameNetwork* gameNetwork; // null on a device that has none
};

} // namespace platform
