#pragma once
// Calls out to the device: quitting, opening a page, keeping the screen awake
// and telling which platform the game runs on. The host provides them.
#include <string>
#include <string_view>

namespace qb {

enum class Platform { Desktop, Android, IPhone };

class Device {
public:
    virtual ~Device() = default;
    virtual void quit() = 0;
    virtual bool openPage(std::string_view address) = 0;
    virtual void keepScreenAwake(bool on) = 0;
    virtual Platform platform() const { return Platform::Desktop; }
};

// A device that only remembers what was asked of it; for tests and drives.
class RecordingDevice : public Device {
public:
    void quit() override { quitCalls++; }
    bool openPage(std::string_view address) override {
        lastPage = address;
        return true;
    }
    void keepScreenAwake(bool on) override { screenAwake = on; }

    int quitCalls = 0;
    std::string lastPage;
    bool screenAwake = false;
};

}  // namespace qb
