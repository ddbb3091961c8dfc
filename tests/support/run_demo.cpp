#include "support/run_demo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

DemoRun run_demo(const std::string& script, const std::vector<std::string>& extra) {
    const char* bin = std::getenv("BRIXDEMO");
    return run_program_script(bin ? bin : BRIXDEMO_PATH, {}, script, extra);
}

DemoRun run_program_script(const std::string& binary, const std::vector<std::string>& args,
                           const std::string& script, const std::vector<std::string>& extra) {
    DemoRun r;
    r.folder = std::make_shared<TempFolder>("brixrun");
    r.dir = r.folder->path;
    std::ofstream(r.dir + "/script.txt") << script;
    std::string cmd = "cd " + quote(r.dir) + " && " + quote(binary);
    for (const auto& a : args) cmd += " " + quote(a);
    cmd += " --script=script.txt --snap-dir=.";
    for (const auto& e : extra) cmd += " " + quote(e);
    cmd += " >out.txt 2>err.txt </dev/null";
    int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(r.dir + "/out.txt");
    r.err = read_file(r.dir + "/err.txt");
    return r;
}
