# Writes OUTPUT, a source file with digests of the baker's code, so that a change to it bakes again what it makes.
function(digest_of result)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
    file(GLOB_RECURSE files ${ARGN})
    set(digests "")
    foreach(path IN LISTS files)
        file(SHA256 "${path}" digest)
        string(APPEND digests "${digest}")
    endforeach()
    string(SHA256 digest "${digests}")
    set(${result} "${digest}" PARENT_SCOPE)
endfunction()

digest_of(sound sound/*)
digest_of(art art/* svg/* layout/* skeleton/* motion/* plist/*)
file(WRITE "${OUTPUT}" "#include \"core/Job.h\"
const char* const bake::kSoundCodeVersion = \"${sound}\";
const char* const bake::kArtCodeVersion = \"${art}\";
")
