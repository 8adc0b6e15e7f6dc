/*
 * Replaces a client's files, credentials, audio and device with objects that live in memory. Apart
 * from the fixed operating system name, the overrides answer from public fields or record the call
 * in them. A test therefore prepares answers and reads back effects on the same object.
 */
#pragma once

#include "platform/platform.h"

namespace zarn::test {

struct MemoryFiles final : Files {
    std::optional<QByteArray> Read(const QString& path) const override
    {
        const auto file = contents.find(path);
        return file == contents.end() ? std::nullopt : std::optional(file->second);
    }

    bool Write(const QString& path, const QByteArray& content) override
    {
        // Every part between slashes has to pass, so one bad part refuses the whole path and
        // stores nothing. A leading slash gives an empty first part, which is checked like the
        // others.
        const bool plain = std::ranges::all_of(path.split(u'/'), IsPlainFileName);
        if (plain)
            contents[path] = content;
        return plain;
    }

    std::map<QString, QByteArray> contents;
};

struct MemoryCredentials final : CredentialStore {
    Future<QString> ReadPassword() override { return Future<QString>::Ready(password); }
    void WritePassword(const QString& value) override { password = value; }
    void Clear() override { password.clear(); }

    QString password;
};

struct SilentAudio final : Audio {
    void Play(const QString& sound) override { ++played[sound]; }
    void StartMusic(const QString&, double) override
    {
        ++musicStarts;
        musicPlaying = true;
    }
    void PauseMusic(bool paused) override { musicPaused = paused; }
    void StopMusic() override { musicPlaying = false; }

    /// How often each sound was played.
    std::map<QString, int> played;
    int musicStarts = 0;
    // Stays true while the music is paused: only StopMusic clears it, and StartMusic leaves
    // `musicPaused` as it was.
    bool musicPlaying = false;
    bool musicPaused = false;
};

struct TestDevice final : Device {
    QString OperatingSystem() const override { return "Test"; }
    Reachability InternetReachability() const override { return reachability; }
    bool OpenUrl(const QUrl& url) override
    {
        openedUrls.push_back(url);
        return opens;
    }
    void KeepScreenOn() override { screenKeptOn = true; }
    void Quit() override { quit = true; }

    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
    std::vector<QUrl> openedUrls;
    // What OpenUrl answers. The address is recorded even when this is false.
    bool opens = true;
    bool screenKeptOn = false;
    bool quit = false;
};

} // namespace zarn::test
