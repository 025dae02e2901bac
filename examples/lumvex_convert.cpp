// An example host: converts one PDF file through the public interface.

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <lumvex/service.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: lumvex-convert FILE.pdf --to docx|xlsx|pptx|epub|html [--out DIR] [--pages LIST]";
constexpr const char* kHelp = R"(
  --to FORMAT   what to make; html is a folder of pages
  --out DIR     where to put it; the current folder by default
  --pages LIST  which pages, such as 1,4-6,9-; all by default
)";

enum ExitStatus { kFailed = 1, kBadUsage = 2, kInterrupted = 128 + SIGINT };

struct Failure : std::runtime_error {
    explicit Failure(const std::string& reason, ExitStatus exitStatus = kFailed)
        : std::runtime_error(reason), status(exitStatus) {}
    ExitStatus status;
};

struct Format {
    std::string_view name;
    LumvexOutputType type;
    const char* suffix;  ///< what follows the input's base name in the path to open
};

constexpr std::array<Format, 5> kFormats = {{
    {"docx", LUMVEX_DOCX, ".docx"},
    {"xlsx", LUMVEX_XLSX, ".xlsx"},
    {"pptx", LUMVEX_PPTX, ".pptx"},
    {"epub", LUMVEX_EPUB, ".epub"},
    {"html", LUMVEX_HTML, "/index.html"},
}};

struct Arguments {
    std::string input;
    const Format* format = nullptr;
    std::string outputDir = ".";
    std::string pages = "All";
};

Arguments parseArguments(std::span<char*> words) {
    Arguments arguments;
    std::string formatName;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view text = *word;
        std::string* value = text == "--to"      ? &formatName
                             : text == "--out"   ? &arguments.outputDir
                             : text == "--pages" ? &arguments.pages
                                                 : nullptr;
        if (value && word + 1 != words.end())
            *value = *++word;
        else if (!text.starts_with("--") && arguments.input.empty())
            arguments.input = text;
        else
            throw Failure(kUsage, kBadUsage);
    }
    const auto format = std::ranges::find(kFormats, formatName, &Format::name);
    if (arguments.input.empty() || format == kFormats.end())
        throw Failure(kUsage, kBadUsage);
    arguments.format = &*format;
    return arguments;
}

/// The resources lie beside the program's folder: in "resources" after a build, elsewhere once installed.
fs::path findResources() {
    const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programDir / INSTALLED_RESOURCES;
    return fs::is_directory(installed) ? installed : programDir.parent_path() / "resources";
}

/// Sends what is written to a standard stream into a temporary file, for as long as it lives. The library talks on both
/// streams, and this program's output is one line.
class Diversion {
public:
    explicit Diversion(std::FILE* stream) : stream_(stream), original_(dup(fileno(stream))) {
        if (file_)
            dup2(fileno(file_.get()), fileno(stream));
    }
    Diversion(const Diversion&) = delete;
    Diversion& operator=(const Diversion&) = delete;
    ~Diversion() {
        std::fflush(stream_);
        dup2(original_, fileno(stream_));
        close(original_);
    }

    /// The descriptor that still leads where the stream did.
    int original() const { return original_; }

    /// What has been written so far.
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        std::ifstream written("/proc/self/fd/" + std::to_string(fileno(stream_)));
        for (std::string line; file_ && std::getline(written, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{std::tmpfile(), std::fclose};
    std::FILE* stream_;
    int original_;
};

volatile std::sig_atomic_t interrupted = 0;

/// Runs the job on a thread of its own, while this one shows the progress and passes Ctrl-C on.
int convertWithProgress(ServiceTable& service, const Arguments& arguments, int pageCount, int terminal) {
    auto job = std::async(std::launch::async, service.convert, &service, arguments.format->type,
                          arguments.input.c_str(), arguments.outputDir.c_str(), pageCount, arguments.pages.c_str());
    const bool showsProgress = isatty(terminal);
    while (job.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (interrupted)
            service.setCancel(1);
        if (showsProgress)
            dprintf(terminal, "\r%3d%%", service.getProgress());
    }
    if (showsProgress)
        dprintf(terminal, "\r\033[K");
    return job.get();
}

int countPages(ServiceTable& service, const std::string& input) {
    if (access(input.c_str(), R_OK) != 0)
        throw Failure("cannot read " + input + ": " + std::strerror(errno));
    const int pageCount = service.checkDocument(&service, input.c_str(), "");
    if (pageCount < 0)
        throw Failure("cannot open " + input + ": it is not a PDF file, is damaged or needs a password");
    if (pageCount == 0)
        throw Failure(input + " has no pages");
    return pageCount;
}

/// The library's last error names the step that failed, and the one before it the cause. A failed save has none.
std::string explainFailure(const std::vector<std::string>& log, const Arguments& arguments, int pageCount) {
    constexpr std::string_view kPrefix = "error: ";
    std::string cause;
    std::string step;
    for (const std::string& line : log) {
        if (line.starts_with(kPrefix))
            cause = std::exchange(step, line.substr(kPrefix.size()));
    }
    if (step.starts_with("no page list"))
        return "'" + arguments.pages + "' is not a list of pages from 1 to " + std::to_string(pageCount);
    if (step.starts_with("convert error") && step.ends_with("page"))
        return arguments.input + ": " + step + (cause.empty() ? "" : ": " + cause);
    if (constexpr std::string_view kLongName = "name too long: "; step.starts_with(kLongName))
        return "cannot write " + step.substr(kLongName.size()) + ": the name is too long for the file system";
    return "cannot write to " + arguments.outputDir;
}

/// What the library names the outputs of `input` after: its name up to the last dot, or "document" where that holds
/// nothing but dots, as for ".pdf", "..pdf" and "...".
std::string outputStem(const std::string& input) {
    const std::string name = fs::path(input).filename();
    const std::string stem = name.substr(0, name.rfind('.'));
    return std::ranges::all_of(stem, [](char c) { return c == '.'; }) ? "document" : stem;
}

/// Returns the path of the output.
fs::path convert(const Arguments& arguments) {
    const Diversion output(stdout);
    const Diversion errors(stderr);
    const std::unique_ptr<ServiceTable, void (*)(ServiceTable*)> service(CreateLumvexService(findResources().c_str()),
                                                                         FreeLumvexService);
    if (!service)
        throw Failure("cannot start the service");
    const int pageCount = countPages(*service, arguments.input);
    if (std::error_code error; fs::create_directories(arguments.outputDir, error), error)
        throw Failure("cannot create " + arguments.outputDir + ": " + error.message());

    const int result = convertWithProgress(*service, arguments, pageCount, errors.original());
    if (result == LUMVEX_CANCELLED)
        throw Failure("cancelled", kInterrupted);
    if (result != LUMVEX_DONE)
        throw Failure(explainFailure(errors.lines(), arguments, pageCount));
    return (fs::path(arguments.outputDir) / (outputStem(arguments.input) + arguments.format->suffix))
        .lexically_normal();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });
    try {
        std::puts(convert(parseArguments({argv + 1, argv + argc})).c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumvex-convert: %s\n", error.what());
        const auto* failure = dynamic_cast<const Failure*>(&error);
        return failure ? failure->status : kFailed;
    }
}
