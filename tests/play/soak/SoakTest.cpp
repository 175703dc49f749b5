/*
 * Soaks the game from a fresh save, from a rich one, and from inside each page of the scene table.
 * The saves are prepared before the launch, and `soak` then plays on from wherever the game
 * stands.
 */
#include "play/soak/Soak.h"
#include "core/router/SceneTable.h"
#include "hub/title/Welcome.h"

#include <functional>

namespace {

struct StartPoint {
    std::string name;
    std::function<void(Soak&)> enter;
};

} // namespace

TEST_F(Soak, FromAFreshSave)
{
    launch();
    soak("a fresh save");
}

TEST_F(Soak, FromARichSave)
{
    writeRichSave();
    launch();
    soak("a rich save");
}

// Each on a fresh save, so that one page's soak repeats by itself.
TEST_F(Soak, InsideEachPage)
{
    launch();
    // The title and the hub join only if the table has them; the names are what VANDRELO_SOAK_PAGE
    // is compared with.
    std::vector<StartPoint> starts;
    if (SceneTable::shared().title)
        starts.push_back({"title", [](Soak&) { waitFor<Welcome>(); }});
    if (SceneTable::shared().hub)
        starts.push_back({"hub", [](Soak& test) { test.hub.enter(); }});
    for (const auto& [page, build] : SceneTable::shared().games)
        starts.push_back({std::to_string(page), [page](Soak&) { openPage(page); }});

    bool isFirst = true;
    for (const StartPoint& start : starts) {
        if (onlyPage() && *onlyPage() != start.name)
            continue;
        // The first start point played uses the launch above. Skipped ones never get here, so they
        // cost no restart.
        if (!std::exchange(isFirst, false))
            restartAfresh();
        run(3.1f);
        start.enter(*this);
        soak("page " + start.name + " (VANDRELO_SOAK_PAGE=" + start.name + ")");
    }
}
