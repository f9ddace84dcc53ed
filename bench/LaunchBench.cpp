// Measures from outside the program what a person waits for, on an X display of its own:
//   startup: from just before fork/exec to the first painted frame of the first window mapped, to the
//            mapping of that window, and the process's peak resident memory (VmHWM) at that frame;
//   next:    from a real click on NEXT (its release, sent through XTest) to the first painted frame of the
//            window it opens; for the Sarnik editor its radio button is clicked first.
// The program and its reference alternate round by round after a warm-up, so that both see the same
// machine. A frame is painted when the X server reports damage on a mapped top-level window (XDamage).
//
// Usage: launch_bench startup ROUNDS PROGRAM REFERENCE
//        launch_bench next velmo|sarnik ROUNDS PROGRAM REFERENCE
// Prints one line per figure: RESULT <name> <median> <min> <max> <unit>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int WarmUpRounds = 2;
constexpr auto FrameTimeout = 20s;

// Where the chooser's controls are within its client area.
struct TRect
{
    int x, y, width, height;
};
constexpr TRect NextButton{8, 80, 305, 33};
constexpr TRect SarnikButton{16, 48, 193, 17};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Windows of a killed client vanish with it; what this client then asks about them is of no interest.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

struct TFrame
{
    Window window;
    Clock::time_point time;
    Clock::time_point mapped; // when the window was mapped
};

// Watches every top-level window on the display from its creation, so that no drawing into it is missed.
class TScreenWatch
{
public:
    TScreenWatch()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            throw std::runtime_error("cannot open the display; is DISPLAY set?");
        XSetErrorHandler(IgnoreError);
        int damageError = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
            throw std::runtime_error("the display has no DAMAGE extension");
        int testEvent = 0, testError = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &testEvent, &testError, &major, &minor))
            throw std::runtime_error("the display has no XTEST extension");
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~TScreenWatch() { XCloseDisplay(display_); }
    TScreenWatch(const TScreenWatch&) = delete;
    TScreenWatch& operator=(const TScreenWatch&) = delete;

    // Waits for the first damage on a mapped top-level window other than `except`.
    std::optional<TFrame> WaitFirstFrame(Window except = None)
    {
        const auto deadline = Clock::now() + FrameTimeout;
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                const auto now = Clock::now();
                if (const auto window = Handle(event); window && *window != except)
                    return TFrame{*window, now, windows_[*window].mapped.value_or(now)};
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return std::nullopt;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            (void)poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

    // Handles what arrived meanwhile, such as the repaints of a pressed button.
    void Drain()
    {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            (void)Handle(event);
        }
    }

    void MovePointer(Window window, const TRect& place)
    {
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(display_, window, root_, place.x + place.width / 2, place.y + place.height / 2,
                              &x, &y, &child);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
        XSync(display_, False);
    }

    void Button(bool press)
    {
        XTestFakeButtonEvent(display_, 1, press ? True : False, CurrentTime);
        XFlush(display_);
    }

    // After the client is gone: its windows are destroyed with its connection.
    void Forget()
    {
        Drain();
        windows_.clear();
    }

private:
    struct TWindow
    {
        std::optional<Clock::time_point> mapped;
        bool painted = false;
    };

    // Returns the window whose first frame this event is.
    std::optional<Window> Handle(const XEvent& event)
    {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display_);
            windows_[event.xcreatewindow.window] = {};
        } else if (event.type == MapNotify && event.xmap.event == root_) {
            windows_[event.xmap.window].mapped = Clock::now();
        } else if (event.type == DestroyNotify && event.xdestroywindow.event == root_) {
            windows_.erase(event.xdestroywindow.window);
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display_, damage.damage, None, None);
            const auto found = windows_.find(damage.drawable);
            if (found != windows_.end() && found->second.mapped && !found->second.painted) {
                found->second.painted = true;
                std::fprintf(stderr, "first damage on 0x%lx: %dx%d at %d,%d\n", damage.drawable,
                             damage.area.width, damage.area.height, damage.area.x, damage.area.y);
                return damage.drawable;
            }
        }
        return std::nullopt;
    }

    Display* display_ = nullptr;
    Window root_ = None;
    int damageEvent_ = 0;
    std::map<Window, TWindow> windows_;
};

class TChild
{
public:
    explicit TChild(const std::string& program)
    {
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0)
            throw std::runtime_error("fork failed");
    }
    ~TChild()
    {
        kill(pid_, SIGKILL);
        (void)waitpid(pid_, nullptr, 0);
    }
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    [[nodiscard]] Clock::time_point Started() const { return started_; }

    // Peak resident memory so far, in KiB.
    [[nodiscard]] double PeakResident() const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6));
        throw std::runtime_error("no VmHWM for the child");
    }

private:
    pid_t pid_ = -1;
    Clock::time_point started_;
};

struct TSamples
{
    std::vector<double> values;

    void Print(const std::string& name, const char* unit) const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        std::printf("RESULT %s %.3f %.3f %.3f %s\n", name.c_str(), median, sorted.front(), sorted.back(),
                    unit);
    }
};

TFrame FirstFrame(TScreenWatch& watch, const std::string& program, Window except = None)
{
    const auto frame = watch.WaitFirstFrame(except);
    if (!frame)
        throw std::runtime_error(program + ": no frame painted within the time allowed");
    return *frame;
}

struct TStartUp
{
    double frame;  // ms to the first frame
    double mapped; // ms to that window's mapping
    double peak;   // KiB resident at most by the first frame
};

// One launch: the times to the first window's mapping and first frame, and the peak memory then.
TStartUp StartUp(TScreenWatch& watch, const std::string& program)
{
    TStartUp result{};
    {
        TChild child(program);
        const TFrame frame = FirstFrame(watch, program);
        result = {Milliseconds(frame.time - child.Started()), Milliseconds(frame.mapped - child.Started()),
                  child.PeakResident()};
    }
    watch.Forget();
    return result;
}

// One launch: the time from the release of NEXT to the editor's first frame.
double Next(TScreenWatch& watch, const std::string& program, bool sarnik)
{
    double result = 0;
    {
        TChild child(program);
        const Window chooser = FirstFrame(watch, program).window;
        // Let the chooser finish starting before a person would click.
        std::this_thread::sleep_for(300ms);
        if (sarnik) {
            watch.MovePointer(chooser, SarnikButton);
            watch.Button(true);
            watch.Button(false);
            std::this_thread::sleep_for(150ms);
        }
        watch.MovePointer(chooser, NextButton);
        watch.Button(true);
        std::this_thread::sleep_for(150ms);
        watch.Drain();
        const auto clicked = Clock::now();
        watch.Button(false);
        result = Milliseconds(FirstFrame(watch, program, chooser).time - clicked);
    }
    watch.Forget();
    return result;
}

template <typename Measure> void Alternate(int rounds, Measure measure)
{
    for (int round = 0; round < WarmUpRounds; ++round) {
        measure(true, false);
        measure(false, false);
    }
    for (int round = 0; round < rounds; ++round) {
        const bool programFirst = round % 2 == 0;
        measure(programFirst, true);
        measure(!programFirst, true);
    }
}

int Run(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool next = mode == "next";
    if ((mode != "startup" && !next) || argc != (next ? 6 : 5))
        throw std::runtime_error("usage: launch_bench startup ROUNDS PROGRAM REFERENCE\n"
                                 "       launch_bench next velmo|sarnik ROUNDS PROGRAM REFERENCE");
    const std::string model = next ? argv[2] : "";
    if (next && model != "velmo" && model != "sarnik")
        throw std::runtime_error("the model is velmo or sarnik");
    const int rounds = std::stoi(argv[next ? 3 : 2]);
    const std::string programs[2] = {argv[next ? 4 : 3], argv[next ? 5 : 4]};

    setenv("QT_QPA_PLATFORM", "xcb", 1);
    TScreenWatch watch;
    TSamples times[2], mapped[2], memory[2];
    Alternate(rounds, [&](bool program, bool keep) {
        const int which = program ? 0 : 1;
        if (next) {
            const double time = Next(watch, programs[which], model == "sarnik");
            if (keep)
                times[which].values.push_back(time);
        } else {
            const TStartUp launch = StartUp(watch, programs[which]);
            if (keep) {
                times[which].values.push_back(launch.frame);
                mapped[which].values.push_back(launch.mapped);
                memory[which].values.push_back(launch.peak / 1024);
            }
        }
    });
    const std::string figure = next ? "next." + model : "startup";
    times[0].Print(figure + ".program", "ms");
    times[1].Print(figure + ".reference", "ms");
    if (!next) {
        mapped[0].Print("mapped.program", "ms");
        mapped[1].Print("mapped.reference", "ms");
        memory[0].Print("memory.program", "MiB");
        memory[1].Print("memory.reference", "MiB");
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "launch_bench: %s\n", error.what());
        return 1;
    }
}
