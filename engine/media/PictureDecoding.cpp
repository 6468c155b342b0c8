#include "engine/media/PictureDecoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include <pthread.h>

#include "engine/media/WaitingPictures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#endif

namespace eng {
namespace {

// How long a frame waits for a decoding thread at a time before it looks whether that thread
// ran meanwhile; the least CPU time it must have had in that time to be waited for again.
constexpr std::chrono::milliseconds kPatience{1};
constexpr double kWorkingShare = 0.5;

// The CPU time a thread has had, in seconds; nothing when it cannot be read.
std::optional<double> cpuSeconds(const std::optional<clockid_t>& clock) {
  timespec t{};
  if (!clock || clock_gettime(*clock, &t) != 0) return std::nullopt;
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// This thread's CPU clock, where threads have one.
std::optional<clockid_t> ownCpuClock() {
#if defined(__linux__)
  clockid_t clock;
  if (pthread_getcpuclockid(pthread_self(), &clock) == 0) return clock;
#endif
  return std::nullopt;
}

#ifdef __GLIBC__
constexpr int kHeaps = 2;  // the frame thread's and one the decoding threads share
#endif

// The cores this process may run on (a container or taskset may allow fewer than the machine
// has, and hardware_concurrency counts the machine's).
unsigned usableCores() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}

// One thread a core but the frame thread's (at most eight), taking decodes in the order they
// were asked for. They live as long as the program; a decode left in the queue at exit is
// simply dropped with its picture.
class DecodeThreads {
 public:
  static DecodeThreads& get() {
    static DecodeThreads* threads = new DecodeThreads();  // never destroyed: threads may run on
    return *threads;
  }
  void add(std::weak_ptr<PictureDecoding> job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  DecodeThreads() {
    // Set-ups that are not safe to race, done here on the thread that asks, before any decode
    // runs: the decoder's, and SDL's look at what the CPU can do, which it makes on first use
    // without a lock. A thread that catches it half-made sees no MMX, and the frame thread
    // would then choose a slower blitter of other rounding for a picture, for good: a frame
    // now and then a few levels off.
    IMG_Init(IMG_INIT_PNG);
    SDL_HasMMX();
    SDL_SIMDGetAlignment();
#ifdef __GLIBC__
    // A picture decoded on one of these threads is freed on the frame thread, into the heap of
    // the thread that made it, and each heap keeps its own high-water mark: with a heap a
    // thread, eight threads keep several screens' pictures too many. They share one instead.
    // (Mapping picture-sized blocks on their own would give them back too, but the software
    // renderer's per-draw temporaries would then fault in fresh pages on every scaled draw.)
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    // All cores but the frame thread's: the first screen's pictures are decoded while its
    // first frame waits for them, and nothing has been decoded ahead before it.
    const unsigned n = std::clamp(usableCores(), 2u, 9u) - 1;
    for (unsigned i = 0; i < n; ++i) std::thread([this] { work(); }).detach();
  }
  void work() {
#ifdef __linux__
    // Below the frame thread: decoding ahead must never take its core from a running frame.
    // (On Linux, and so on Android, a thread has a niceness of its own.)
    setpriority(PRIO_PROCESS, 0, 5);
#endif
    for (;;) {
      std::shared_ptr<PictureDecoding> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !queue_.empty(); });
        job = queue_.front().lock();
        queue_.pop_front();
      }
      if (job) job->run();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<PictureDecoding>> queue_;
};

}  // namespace

PictureDecoding::~PictureDecoding() {
  if (surface_) SDL_FreeSurface(surface_);
}

PictureDecoding::Result PictureDecoding::decode(const std::string& bytes) {
  Result r;
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!s) {
    r.why = IMG_GetError();
  } else if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = c;
    if (!s) r.why = "unconvertible picture";
  }
  if (s) {
    r.opaque = Texture::opaqueBoxOf(s);
    r.solid = Texture::isSolid(s, r.opaque);
  }
  r.surface = s;
  return r;
}

void PictureDecoding::publish(Result r) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Done) {
      surface_ = r.surface;
      opaque_ = r.opaque;
      solid_ = r.solid;
      why_ = std::move(r.why);
      state_ = State::Done;
      bytes_.reset();
      r.surface = nullptr;
    }
  }
  if (r.surface) SDL_FreeSurface(r.surface);
  done_.notify_all();
}

bool PictureDecoding::run() {
  std::shared_ptr<const std::string> bytes;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Queued) return false;
    state_ = State::Running;
    runner_ = ownCpuClock();
    bytes = bytes_;
  }
  publish(decode(*bytes));
  return true;
}

bool PictureDecoding::isDone() {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_ == State::Done;
}

bool PictureDecoding::finish(SDL_Surface** surface, Texture::PixelBox* opaque, bool* solid, std::string* why) {
  run();  // no thread has started on it: do it here rather than wait behind the queue
  std::unique_lock<std::mutex> lock(mutex_);
  // A decoding thread has it: wait while it is seen at work; do it here too when it is not.
  std::optional<double> ran = cpuSeconds(runner_);
  while (!done_.wait_for(lock, kPatience, [this] { return state_ == State::Done; })) {
    const std::optional<double> now = cpuSeconds(runner_);
    if (ran && now && *now - *ran >= kWorkingShare * std::chrono::duration<double>(kPatience).count()) {
      ran = now;
      continue;
    }
    std::shared_ptr<const std::string> bytes = bytes_;
    lock.unlock();
    if (bytes) publish(decode(*bytes));
    lock.lock();
    break;
  }
  done_.wait(lock, [this] { return state_ == State::Done; });
  if (why) *why = why_;
  if (opaque) *opaque = opaque_;
  if (solid) *solid = solid_;
  *surface = surface_;
  surface_ = nullptr;
  return *surface != nullptr;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
namespace {
// A web page without threads: pictures wait for the page's spare time or for the first who
// needs their pixels, whichever comes first.
WaitingPictures& waiting() {
  static WaitingPictures pictures;
  return pictures;
}
}  // namespace

std::shared_ptr<PictureDecoding> decodeInBackground(std::string bytes) {
  auto job = std::make_shared<PictureDecoding>(std::move(bytes));
  waiting().add(job);
  return job;
}

bool decodeOneWaitingPicture() { return waiting().decodeOne(); }
#else
std::shared_ptr<PictureDecoding> decodeInBackground(std::string bytes) {
  auto job = std::make_shared<PictureDecoding>(std::move(bytes));
  DecodeThreads::get().add(job);
  return job;
}

bool decodeOneWaitingPicture() { return false; }
#endif

}  // namespace eng
