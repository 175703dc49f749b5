#include "hosts/desktop/DesktopHost.h"

#include "engine/storage/Files.h"
#include "engine/system/Log.h"
#include "hosts/common/Folders.h"
#include "hosts/desktop/Links.h"
#include "utils/Product.h"
#include "utils/ZQBridge.h"

#include <array>
#include <cstdlib>
#include <utility>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr auto npos = std::string_view::npos;
constexpr auto kAskTitle = "Please ask a grown-up";

/// The first N fields between bars; the last takes the rest, and those that are missing are empty.
template <std::size_t N>
std::array<std::string_view, N> fieldsOf(std::string_view text)
{
    std::array<std::string_view, N> fields;
    for (std::size_t i = 0; i < N; ++i) {
        const auto bar = i + 1 < N ? text.find('|') : npos;
        fields[i] = text.substr(0, bar);
        text.remove_prefix(bar == npos ? text.size() : bar + 1);
    }
    return fields;
}

/// Shipped with the game: it needs no network, and a copy without links answers every grown-up's request with it.
Notice parentsPage()
{
    return {.title = "For parents",
            .text = fmt::format(
                "{0} is a game for children of three to six: a doctor and a nurse cure the animals of a forest in "
                "little treatment games, win medals and spend them on timed games and decorations.\n\n"
                "Privacy: the game collects nothing, shows no advertising and makes no connection to any network.\n\n"
                "The progress is kept only on this computer, in the game's folder among your user data; photos that "
                "the child saves go to your pictures folder, in {0}. To start afresh, close the game and delete "
                "the game's folder, the one that holds progress.xml.\n\n"
                "Version {1}. The code, the drawings, the tunes and the sounds are the game's own.\n\nThe font "
                "Quicksand: copyright 2011 The Quicksand Project Authors, under the SIL Open Font License 1.1. The "
                "instruments, from the MuseScore General sound font: copyright 2018-2021 S. Christian Collins, "
                "2014-2017 Michael Cowgill, 2000-2002 and 2008 Frank Wen, under the MIT licence. The nurse's voice, "
                "CMU ARCTIC slt: copyright 2003 Carnegie Mellon University, used as its licence permits. The full "
                "notices come with the game, in its folder share/doc/vandrelo.",
                product::kName, product::kVersion),
            .isPage = true};
}

Notice nothingToOpen()
{
    return parentsPage();
}

std::string photoHint(std::string_view photo)
{
    // No path is shown: the photo stays in the game's own folder for the time it runs.
    return photo.empty() ? "" : "\nA photo cannot go along from here: save it to the album first.";
}

Notice linkNotice(std::string_view link, std::string_view photo = {})
{
    if (!links::isSafe(link))
        return nothingToOpen();
    return {kAskTitle, fmt::format("Leave the game and open this link?\n{}{}", link, photoHint(photo)),
            std::string(link)};
}

Notice mailNotice(std::string_view argument)
{
    // A mail with a photo goes to whomever the grown-up chooses; any other needs its address.
    const auto [recipient, subject, body, photo] = fieldsOf<4>(argument);
    if (recipient.empty() && photo.empty())
        return nothingToOpen();
    return {kAskTitle, "Leave the game and write an e-mail?" + photoHint(photo),
            links::mailto(recipient, subject, body)};
}

Notice shareNotice(std::string_view argument)
{
    const auto [id, photo, text] = fieldsOf<3>(argument);
    return id.empty() ? nothingToOpen() : linkNotice(product::kSocialLink, photo);
}

/// Reads "title,message,link,flag", where the message and the link may hold commas of their own.
Notice ratingNotice(std::string_view argument)
{
    const std::string_view withoutFlag = argument.substr(0, argument.rfind(','));
    const auto comma = withoutFlag.rfind(",https://");
    return comma == npos ? nothingToOpen() : linkNotice(withoutFlag.substr(comma + 1));
}

// The first field is the more-games key, which tells a grown-up nothing; the second, the parents' link of this copy.
Notice parentsNotice(std::string_view argument)
{
    const auto [key, link] = fieldsOf<2>(argument);
    return links::isSafe(link) ? linkNotice(link) : parentsPage();
}

std::string listFolder(std::string_view argument)
{
    const auto [folder, suffix] = fieldsOf<2>(argument);
    std::string names;
    for (const std::string& name : files::list(folder)) {
        if (name.ends_with(suffix))
            names += name + '|';
    }
    return names;
}

bool makeWritable(const fs::path& folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return fs::is_directory(folder, ignored) && ::access(folder.c_str(), W_OK) == 0;
}

void logIgnored(HostAction action, std::string_view argument)
{
    log::debug("the desktop does nothing for action {} \"{}\"", static_cast<int>(action), argument);
}

} // namespace

DesktopHost::~DesktopHost()
{
    std::error_code ignored;
    if (!m_temporaryFolder.empty())
        fs::remove_all(m_temporaryFolder, ignored);
}

void DesktopHost::grantExit()
{
    ZQBridge::receiveCallback(0, {}, HostAction::Exit);
}

void DesktopHost::perform(HostAction action, std::string_view argument)
{
    switch (action) {
    case HostAction::SplashFinished:
        m_isShowingSplash = false;
        break;
    case HostAction::Exit:
        // The window's close button still stops the game at once; this is the back key on the title.
        m_notice = Notice{.title = "Leave the game?", .asksToLeave = true};
        break;
    case HostAction::OpenLink:
        m_notice = linkNotice(argument);
        break;
    case HostAction::SendMail:
        m_notice = mailNotice(argument);
        break;
    case HostAction::SharePhoto:
        m_notice = shareNotice(argument);
        break;
    case HostAction::PromptForRating:
        m_notice = ratingNotice(argument);
        break;
    case HostAction::ShowParentsDialog:
        m_notice = parentsNotice(argument);
        break;
    case HostAction::AlbumSaved:
        m_photoSaved = true;
        break;
    default:
        logIgnored(action, argument);
    }
}

void DesktopHost::performWithCallback(HostAction action, int /*tag*/, std::string_view argument)
{
    logIgnored(action, argument);
}

std::string DesktopHost::answer(HostAction action, std::string_view argument)
{
    switch (action) {
    case HostAction::AlbumFolder:
        return albumFolder(argument);
    case HostAction::TemporaryFolder:
        return temporaryFolder() + '/';
    case HostAction::ListFolder:
        return listFolder(argument);
    case HostAction::Version:
        return std::string(product::kVersion);
    case HostAction::DeviceType:
    case HostAction::StoreName:
    case HostAction::Channel:
        return "Desktop";
    case HostAction::IsBannerVisible:
    case HostAction::IsBannerOnScreen:
    case HostAction::IsNetworkAvailable:
        return "N";
    case HostAction::IsMoreGamesEnabled:
        return "0";
    case HostAction::BannerSize:
        return "{0,0}";
    default:
        logIgnored(action, argument);
        return {};
    }
}

std::optional<Notice> DesktopHost::takeNotice()
{
    return std::exchange(m_notice, std::nullopt);
}

std::string DesktopHost::albumFolder(std::string_view name)
{
    // The name is one folder's, never a path.
    if (name.empty() || name.starts_with('.') || name.find('/') != npos)
        name = product::kName;
    for (const fs::path& parent : {folders::pictures(), fs::path(files::writableFolder())}) {
        if (!parent.empty() && makeWritable(parent / name))
            return parent / name;
    }
    return temporaryFolder();
}

// A folder of its own, since the names of the files in it are easy for another user to guess.
std::string DesktopHost::temporaryFolder()
{
    if (m_temporaryFolder.empty()) {
        std::error_code error;
        const fs::path common = fs::temp_directory_path(error);
        std::string folder = (error ? "/tmp" : common) / "vandrelo-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return folder;
        m_temporaryFolder = folder;
    }
    return m_temporaryFolder;
}
