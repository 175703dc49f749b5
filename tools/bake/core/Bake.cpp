/*
 * Runs a bake from planning to the final record. Planners turn the selected sources into jobs,
 * worker threads bring each job's result into the cache, and a single thread then copies the
 * results into the output folder. Faults is shared by all stages: a step that throws marks its
 * source, and later stages pass over that source while the rest goes on.
 */
#include "core/Bake.h"

#include "core/Files.h"
#include "core/OutputFolder.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace bake {
namespace {

/// Runs steps on behalf of sources, and reports those that throw.
class Faults {
public:
    void guard(const fs::path& source, const std::string& jobName, const std::function<void()>& step)
    {
        try {
            step();
        } catch (const std::exception& error) {
            // Workers may fail at the same time, and the lock guards both the set and the message.
            // has() and count() take no lock, so they must be called only while no workers run.
            const std::scoped_lock lock(m_mutex);
            m_sources.insert(source);
            std::cerr << "error: " << fs::proximate(source).string() << ": " << jobName << (jobName.empty() ? "" : ": ")
                      << error.what() << '\n';
        }
    }

    bool has(const fs::path& source) const { return m_sources.contains(source); }
    size_t count() const { return m_sources.size(); }

private:
    std::mutex m_mutex;
    std::set<fs::path> m_sources;
};

void inParallel(size_t count, const std::function<void(size_t)>& step)
{
    // Declared before the workers, so it outlives them: the jthreads join when the vector is
    // destroyed, and the function returns only after the last step.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency() may return 0, and without the max nothing would run.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back([&] {
            // Each increment hands an index to one thread only. A step must not let an exception
            // out, which would end the program; guard() sees to that for the jobs.
            for (size_t index = next++; index < count; index = next++)
                step(index);
        });
}

bool isSelected(const Options& options, const fs::path& source)
{
    return options.only.empty() || std::ranges::any_of(options.only, [&](const fs::path& chosen) {
               // Naming "lion.anim.yaml" selects "lion.svg".
               const bool isCompanion =
                   chosen.parent_path() / chosen.stem().stem() / "" == source.parent_path() / source.stem() / "";
               // Below a chosen folder "art", "art/lion.svg" becomes "lion.svg"; below "music" it
               // becomes "../art/lion.svg" and is not selected. A file chosen by its own name
               // gives ".", which passes.
               return isCompanion || *source.lexically_relative(chosen).begin() != "..";
           });
}

std::vector<Job> plan(const Options& options, const std::vector<Planner>& planners, Faults& faults)
{
    std::vector<Job> jobs;
    for (const fs::path& source : filesBelow(options.assets))
        if (isSelected(options, source))
            for (const Planner& planner : planners)
                faults.guard(source, "",
                             [&] { std::ranges::move(planner(source, options.assets), back_inserter(jobs)); });
    return jobs;
}

} // namespace

bool bakeAssets(const Options& options, const std::vector<Planner>& planners, const std::vector<Job>& fixedJobs)
{
    Faults faults;
    std::vector<Job> jobs = plan(options, planners, faults);
    jobs.insert(jobs.end(), fixedJobs.begin(), fixedJobs.end());

    const Cache cache(options.cache);
    // Sized beforehand, so each worker writes only its own element and needs no lock.
    std::vector<std::string> keys(jobs.size());
    std::atomic<int> ran = 0;
    inParallel(jobs.size(), [&](size_t i) {
        faults.guard(jobs[i].source, jobs[i].name, [&] {
            keys[i] = keyOf(jobs[i]);
            ran += cache.ensure(jobs[i], keys[i]);
        });
    });

    // Opened after the jobs are done, so the folder is not locked while they run.
    OutputFolder output(options.output);
    const auto nameOf = [&](const Job& job) { return job.source.lexically_relative(options.assets).string(); };
    output.expire([&](const std::string& name) {
        const fs::path source = (options.assets / name).lexically_normal();
        const bool isFixed = std::ranges::any_of(fixedJobs, [&](const Job& job) { return nameOf(job) == name; });
        // Files of a faulty source stay, as do those of a source outside the selection. If a
        // source no longer exists, its files expire even when only a part is baked.
        return !faults.has(source) && (isFixed || isSelected(options, source) || !fs::exists(source));
    });
    // One after another in job order, so when two jobs make the same file it is always the later
    // one that is reported.
    for (size_t i = 0; i < jobs.size(); ++i)
        if (!faults.has(jobs[i].source))
            faults.guard(jobs[i].source, jobs[i].name,
                         [&] { output.install(nameOf(jobs[i]), keys[i], cache.folderOf(keys[i])); });
    output.finish();

    std::cout << "bake: " << ran << " of " << jobs.size() << " jobs run, " << faults.count() << " faulty sources\n";
    return faults.count() == 0;
}

} // namespace bake
