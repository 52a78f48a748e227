#pragma once
// The settings store: integers, floats and texts under text keys, kept across
// runs. Reads come from memory; a key of another type reads as missing. The
// changes of a frame are committed together, so that they land all or none.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qb {

using SettingValue = std::variant<int, float, std::string>;

// Where committed values live. The in-memory store has none.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::map<std::string, SettingValue, std::less<>> load() = 0;
    // Writes the changes of one frame as one transaction. `erased` holds keys to
    // remove; `wipe` removes every key first. Returns false when nothing was written.
    virtual bool commit(const std::map<std::string, SettingValue, std::less<>>& changed,
                        const std::set<std::string, std::less<>>& erased, bool wipe) = 0;
};

class Settings {
public:
    Settings();  // in memory only
    explicit Settings(std::unique_ptr<SettingsBackend> backend);
    ~Settings();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<SettingValue> value(std::string_view key) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    void set(std::string_view key, SettingValue v);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes what changed since the last commit. A failed write keeps the
    // changes pending and is tried again at the next commit.
    bool commit();
    bool hasPendingChanges() const { return wipe_ || !changed_.empty() || !erased_.empty(); }
    int failedCommits() const { return failedCommits_; }
    // Told once when writing starts to fail, and once when it works again.
    void onWriteTrouble(std::function<void(bool failing)> listener) {
        troubleListener_ = std::move(listener);
    }

    std::vector<std::string> keys() const;

private:
    std::unique_ptr<SettingsBackend> backend_;
    std::map<std::string, SettingValue, std::less<>> values_;
    std::map<std::string, SettingValue, std::less<>> changed_;
    std::set<std::string, std::less<>> erased_;
    bool wipe_ = false;
    int failedCommits_ = 0;
    std::function<void(bool)> troubleListener_;
};

// Float arrays, each held as one text under its key: the Base64 of a type byte
// followed by the little-endian floats.
namespace float_array {
std::vector<float> get(const Settings& settings, std::string_view key);
void set(Settings& settings, std::string_view key, const std::vector<float>& values);
std::string encode(const std::vector<float>& values);
std::optional<std::vector<float>> decode(std::string_view text);
}  // namespace float_array

}  // namespace qb
