#pragma once

#include <utility>

#include "hosts/desktop/Notice.h"
#include "utils/Host.h"

#include <optional>

/// Answers the game's requests on a desktop. It shows no advertising and makes no network connection.
class DesktopHost : public Host {
public:
    DesktopHost() = default;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    /// Removes its temporary folder.
    ~DesktopHost() override;

    void perform(HostAction action, std::string_view argument) override;
    void performWithCallback(HostAction action, int tag, std::string_view argument) override;
    std::string answer(HostAction action, std::string_view argument) override;

    bool isShowingSplash() const { return m_isShowingSplash; }
    /// The grown-up or the child has answered the question to leave with the door.
    static void grantExit();
    /// Whether a photo went to the album since the last call.
    bool takePhotoSaved() { return std::exchange(m_photoSaved, false); }

    /// What the last request wants shown to a grown-up, once.
    std::optional<Notice> takeNotice();

private:
    std::string albumFolder(std::string_view name);
    std::string temporaryFolder();

    bool m_isShowingSplash = true;
    bool m_photoSaved = false;
    std::optional<Notice> m_notice;
    std::string m_temporaryFolder;
};
