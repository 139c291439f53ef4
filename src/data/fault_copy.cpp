#include "data/fault_copy.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include "data/private_file.h"

namespace korvast {

namespace {

struct Armed {
    struct Entry {
        std::string path;
        mutable std::string temporary;  // its ending changes while a name is taken
        std::string text;
    };
    std::vector<Entry> entries;
};

constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Reached from the handler: published whole, replaced only by another whole one.
std::atomic<const Armed*> gArmed{nullptr};
// Filled by the constructor, with the same index as kFaultSignals.
std::array<struct sigaction, kFaultSignals.size()> gPrevious{};
bool gInstalled = false;
alignas(16) std::array<char, 64 * 1024> gHandlerStack{};
stack_t gPreviousStack{};

bool writeWhole(const Armed::Entry& entry) {
    return writePrivateFile(entry.path.c_str(), entry.temporary.data(), entry.text.data(),
                            entry.text.size()) == 0;
}

void onFault(int signalNumber, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    if (const Armed* armed = gArmed.load()) {
        for (const Armed::Entry& entry : armed->entries)
            if (!writeWhole(entry)) break;  // a text is never left without its where file
    }
    errno = savedErrno;
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i) {
        if (kFaultSignals[i] != signalNumber) continue;
        const struct sigaction& previous = gPrevious[i];
        // The two handler members may share storage, so this flag must decide which one is read.
        if (previous.sa_flags & SA_SIGINFO) {
            if (previous.sa_sigaction != nullptr) previous.sa_sigaction(signalNumber, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signalNumber);
        }
    }
    // SA_RESETHAND has put the default action back: the fault ends the
    // program once this handler returns (a fault recurs, a raise is pending).
    ::raise(signalNumber);
}

void retire(const Armed* replaced) { delete replaced; }

}  // namespace

FaultCopy::FaultCopy() {
    // A second installation would record onFault as its own previous handler, and onFault would
    // then call itself without end.
    if (gInstalled) throw std::logic_error("a fault copy exists already");
    stack_t stack{};
    stack.ss_sp = gHandlerStack.data();
    stack.ss_size = gHandlerStack.size();
    ::sigaltstack(&stack, &gPreviousStack);
    struct sigaction action {};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A second fault while the files are written ends the program at once.
    for (int signalNumber : kFaultSignals) sigaddset(&action.sa_mask, signalNumber);
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
        ::sigaction(kFaultSignals[i], &action, &gPrevious[i]);
    gInstalled = true;
}

FaultCopy::~FaultCopy() {
    // The handlers go back first, so that a later fault does not enter onFault while the armed
    // files are being freed.
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
        ::sigaction(kFaultSignals[i], &gPrevious[i], nullptr);
    ::sigaltstack(&gPreviousStack, nullptr);
    disarm();
    gInstalled = false;
}

void FaultCopy::arm(std::vector<File> files) {
    auto armed = std::make_unique<Armed>();
    for (File& file : files) {
        const std::size_t slash = file.path.rfind('/');
        const std::string directory = slash == std::string::npos ? "" : file.path.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
        armed->entries.push_back({file.path, directory + "." + name + ".fault.tmp00", std::move(file.text)});
    }
    retire(gArmed.exchange(armed.release()));
}

void FaultCopy::disarm() { retire(gArmed.exchange(nullptr)); }

}  // namespace korvast
