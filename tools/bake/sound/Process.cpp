/*
 * Runs an outside program to its end and hands back its output, which travels through a file in
 * the working folder rather than a pipe.
 */
#include "sound/Process.h"

#include "core/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake::sound {

std::string runProgram(const fs::path& folder, std::vector<std::string> arguments)
{
    constexpr const char* kLog = "printed.txt";

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The array must end in a null pointer. The others lead into the strings of arguments, which
    // must stay unchanged until the spawn.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they are added: the folder changes first,
    // so that the relative log path lands in it, and the error stream joins the output once that
    // is open.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kLog, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw Error("cannot run " + arguments[0] + ": " + std::generic_category().message(failure));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Read before the outcome is judged, because a failure carries this text in its message.
    std::string printed = readFile(folder / kLog);
    if (!succeeded)
        throw Error(arguments[0] + " failed: " + printed);
    return printed;
}

} // namespace bake::sound
