/*
 * Reads particle property lists into configurations, then simulates and draws the systems made
 * from them. A configuration enters through applyConfig(), which clears the run state and calls
 * wake() to schedule the per-frame update. update() then spawns, ages, moves and drops the
 * particles in one vector, and draw() turns that vector into a single batch of textured quads.
 * spawn() settles a particle's randomness at birth as start values plus rates per second, so later
 * steps are plain arithmetic. The timer drops itself when the system goes idle, so code that makes
 * an idle system busy must call wake().
 */
#include "engine/media/ParticleSystem.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Assets.h"
#include "engine/media/Random.h"
#include "engine/media/TextureCache.h"

namespace eng {
namespace {

// wake() and update() must use the same key, or a finished system could not remove its own timer.
constexpr const char* kUpdateKey = "particles";
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float var() { return effectsRandomMinus1To1(); }

// Every-frame timers are handed their interval (0) rather than the frame's length; a step
// of 0 would freeze the system, so take the director's frame interval then.
float frameTime(float dt) {
  return dt > 0 ? dt : static_cast<float>(Director::get()->animationInterval());
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Color4F varied(Color4F c, Color4F v) {
  // Braces evaluate left to right, so the random draws go red, green, blue, alpha. A seeded run
  // repeats only while that order holds.
  return {clamp01(c.r + v.r * var()), clamp01(c.g + v.g * var()), clamp01(c.b + v.b * var()),
          clamp01(c.a + v.a * var())};
}

// A soft white dot for systems that name no picture.
TexturePtr defaultParticleTexture() {
  // Built on the first call and then shared by the systems that name no picture.
  static TexturePtr dot = [] {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>("particle:dot", n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Distance is measured from pixel centres, scaled so that 1 is the edge. Columns 15 and 16
        // give -0.03125 and 0.03125, so the four middle pixels get alpha 243; a corner lies about
        // 1.37 away and clamps to 0.
        float dx = (x + 0.5f - n / 2.0f) / (n / 2.0f), dy = (y + 0.5f - n / 2.0f) / (n / 2.0f);
        float a = clamp01(1 - std::sqrt(dx * dx + dy * dy));
        uint8_t* p = t->pixels() + y * t->pitch() + x * 4;
        // White, so that the vertex colour in draw() alone decides the particle's colour.
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(a * 255);
      }
    return t;
  }();
  return dot;
}

}  // namespace

namespace {
// More than any effect of the game needs; keeps a bad file from asking for millions.
constexpr int kMostParticles = 10000;
}  // namespace

// Only bad XML, a missing dictionary or a missing particle count fail; other absent keys take the
// defaults below.
std::optional<ParticleConfig> parseParticlePlist(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<ParticleConfig> {
    if (error) *error = why;
    return std::nullopt;
  };
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) return fail(std::string("not XML: ") + parsed.description());
  pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) return fail("no <plist><dict>");

  // A property list pairs a key with the element right after it. A repeated key keeps its last
  // value. The nodes are handles into doc, so the map must not outlive it.
  std::map<std::string, pugi::xml_node> values;
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
    pugi::xml_node v = k.next_sibling();
    if (v) values[k.text().get()] = v;
  }
  // Booleans are empty elements whose value is the tag itself, so they are recognised by name
  // before the text is read. An empty number element gives the fallback.
  auto num = [&](const char* key, float fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    std::string tag = it->second.name();
    if (tag == "true") return 1.0f;
    if (tag == "false") return 0.0f;
    return it->second.text().as_float(fallback);
  };
  auto str = [&](const char* key) {
    auto it = values.find(key);
    return it == values.end() ? std::string() : std::string(it->second.text().get());
  };
  // Builds four keys from one prefix: "startColor" reads "startColorRed" through
  // "startColorAlpha".
  auto colour = [&](const char* prefix, Color4F fallback) {
    std::string p = prefix;
    return Color4F{num((p + "Red").c_str(), fallback.r), num((p + "Green").c_str(), fallback.g),
                   num((p + "Blue").c_str(), fallback.b), num((p + "Alpha").c_str(), fallback.a)};
  };

  // The key has to be present, but a value of 0 is accepted and gives a system that never emits.
  if (!values.count("maxParticles")) return fail("no maxParticles");
  ParticleConfig c;
  // A file can say anything; a count beyond any effect's needs (or not a number) is capped
  // before the cast, which would otherwise be undefined.
  const float wanted = num("maxParticles", 0);
  // The cast drops the fraction: 12.9 becomes 12, while 2500000 becomes 10000 and -5 becomes 0.
  c.maxParticles = std::isfinite(wanted)
                       ? static_cast<int>(std::clamp(wanted, 0.0f, float(kMostParticles)))
                       : 0;
  c.duration = num("duration", -1);
  c.mode = num("emitterType", 0) == 1 ? ParticleConfig::Mode::Radius : ParticleConfig::Mode::Gravity;
  c.lifeSpan = num("particleLifespan", 1);
  c.lifeSpanVar = num("particleLifespanVariance", 0);
  c.angle = num("angle", 90);
  c.angleVar = num("angleVariance", 0);
  c.sourcePositionVar = {num("sourcePositionVariancex", 0), num("sourcePositionVariancey", 0)};
  c.startSize = num("startParticleSize", 10);
  c.startSizeVar = num("startParticleSizeVariance", 0);
  // The negative default tells spawn() to keep the start size; endRadius below works the same way.
  c.endSize = num("finishParticleSize", -1);
  c.endSizeVar = num("finishParticleSizeVariance", 0);
  c.startSpin = num("rotationStart", 0);
  c.startSpinVar = num("rotationStartVariance", 0);
  c.endSpin = num("rotationEnd", 0);
  c.endSpinVar = num("rotationEndVariance", 0);
  c.startColor = colour("startColor", {1, 1, 1, 1});
  c.startColorVar = colour("startColorVariance", {0, 0, 0, 0});
  c.endColor = colour("finishColor", {1, 1, 1, 0});
  c.endColorVar = colour("finishColorVariance", {0, 0, 0, 0});
  c.gravity = {num("gravityx", 0), num("gravityy", 0)};
  c.speed = num("speed", 0);
  c.speedVar = num("speedVariance", 0);
  c.radialAccel = num("radialAcceleration", 0);
  c.radialAccelVar = num("radialAccelVariance", 0);
  c.tangentialAccel = num("tangentialAcceleration", 0);
  c.tangentialAccelVar = num("tangentialAccelVariance", 0);
  c.rotationIsDir = num("rotationIsDir", 0) != 0;
  // Particles travel from the outer radius to the inner one, so the file's maximum is the start
  // and its minimum the end.
  c.startRadius = num("maxRadius", 0);
  c.startRadiusVar = num("maxRadiusVariance", 0);
  c.endRadius = num("minRadius", -1);
  c.endRadiusVar = num("minRadiusVariance", 0);
  c.rotatePerSecond = num("rotatePerSecond", 0);
  c.rotatePerSecondVar = num("rotatePerSecondVariance", 0);
  c.textureFileName = str("textureFileName");
  // GL blend factors: a destination factor of GL_ONE (1) adds light.
  c.blend = num("blendFuncDestination", 771) == 1 ? BlendMode::Additive : BlendMode::Alpha;
  float rate = num("emissionRate", 0);
  // Without a given rate, emission is set to keep the system about full: 200 particles living 4
  // seconds need 50 a second. This needs maxParticles and lifeSpan to be read already. A life span
  // of 0 gives rate 0, at which update() spawns nothing.
  c.emissionRate = rate > 0 ? rate : (c.lifeSpan > 0 ? c.maxParticles / c.lifeSpan : 0);
  return c;
}

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }
ParticleSystem::~ParticleSystem() = default;

namespace {
// A particle file is a few kilobytes; anything past this is not one.
constexpr size_t kMaxPlistBytes = 4u << 20;
}  // namespace

namespace {
// Files read and parsed once and shared by every system made from them (a burst makes one
// each time), until the asset path or source changes. A file that failed is tried again
// the next time, and reported again.
const ParticleConfig* parsedFile(const std::string& name, std::string& error) {
  // Map entries do not move when others are added, so a returned pointer holds until the clear
  // below. create() copies the configuration at once and keeps no pointer.
  static std::map<std::string, ParticleConfig> parsed;
  static uint64_t generation = 0;
  if (generation != assets::generation()) {
    parsed.clear();
    generation = assets::generation();
  }
  if (auto it = parsed.find(name); it != parsed.end()) return &it->second;
  std::string text, why;
  std::optional<ParticleConfig> config;
  if (assets::read(name, kMaxPlistBytes, text, why))
    config = parseParticlePlist(text, &error);
  else
    error = assets::exists(name) ? "cannot be read" : assets::kNotFound;
  if (!config) return nullptr;
  return &parsed.emplace(name, std::move(*config)).first->second;
}
}  // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistName) {
  auto ps = std::make_unique<ParticleSystem>();
  std::string error;
  const ParticleConfig* config = parsedFile(plistName, error);
  if (!config) {
    log("particle file %s: %s; the system stays empty", plistName.c_str(), error.c_str());
    ps->loaded_ = false;
    ParticleConfig empty;
    // The default duration means forever, which would be misleading here. With no particles
    // allowed, resetSystem() cannot start this system either.
    empty.duration = 0;
    ps->applyConfig(empty);
    ps->active_ = false;
    return ps;
  }
  ps->applyConfig(*config);
  return ps;
}

std::unique_ptr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config) {
  auto ps = std::make_unique<ParticleSystem>();
  ps->applyConfig(config);
  return ps;
}

void ParticleSystem::applyConfig(const ParticleConfig& c) {
  config_ = c;
  particles_.clear();
  // Only a starting capacity; a system allowed more than 4096 particles grows as it fills.
  particles_.reserve(static_cast<size_t>(std::min(c.maxParticles, 4096)));
  texture_ = c.textureFileName.empty() ? defaultParticleTexture()
                                       : TextureCache::get()->addImage(c.textureFileName);
  elapsed_ = 0;
  emitCounter_ = 0;
  active_ = c.maxParticles > 0;
  // Has to come last, because wake() decides from active_ and particles_.
  wake();
}

// Does not restart a system that has stopped. A value below the time already elapsed ends emission
// at the next update.
void ParticleSystem::setDuration(float seconds) { config_.duration = seconds; }

void ParticleSystem::setTotalParticles(int n) {
  // The emission rate is left alone, even if it was derived from the old count. Surplus particles
  // are cut from the end of the vector, which is not age order because update() reorders it.
  config_.maxParticles = std::max(0, n);
  if (static_cast<int>(particles_.size()) > config_.maxParticles)
    particles_.resize(static_cast<size_t>(config_.maxParticles));
}

void ParticleSystem::stopSystem() {
  // The timer stays scheduled, so living particles keep moving until update() finds none left.
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  elapsed_ = 0;
  emitCounter_ = 0;
  active_ = config_.maxParticles > 0;
  // A finished system has dropped its timer, so it would stay frozen without this.
  wake();
}

void ParticleSystem::wake() {
  // Can be called at any time: it does nothing when idle or already scheduled. The interval 0 asks
  // for a call every frame.
  if (isBusy() && !isScheduled(kUpdateKey))
    schedule([this](float dt) { update(frameTime(dt)); }, kUpdateKey, 0);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  wake();
}

void ParticleSystem::onExit() { Node::onExit(); }

void ParticleSystem::spawn() {
  // The order of the var() calls below is part of what makes a seeded run repeat; adding or moving
  // one changes every later draw.
  const ParticleConfig& c = config_;
  Particle p;
  p.timeToLive = std::max(0.0f, c.lifeSpan + c.lifeSpanVar * var());
  // Keeps the divisions below finite for a life of 0. timeToLive itself stays 0, so update() drops
  // such a particle before its huge rates are applied.
  float life = std::max(p.timeToLive, 1e-6f);
  p.pos = {c.sourcePositionVar.x * var(), c.sourcePositionVar.y * var()};

  Color4F start = varied(c.startColor, c.startColorVar);
  Color4F end = varied(c.endColor, c.endColorVar);
  p.color = start;
  // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                  (end.a - start.a) / life};

  p.size = std::max(0.0f, c.startSize + c.startSizeVar * var());
  float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * var());
  p.deltaSize = (endSize - p.size) / life;

  p.rotation = c.startSpin + c.startSpinVar * var();
  // Unlike size, there is no value for keeping the start spin. A start of 90 with no end given
  // turns back to 0, at -30 degrees a second over 3 seconds.
  float endSpin = c.endSpin + c.endSpinVar * var();
  p.deltaRotation = (endSpin - p.rotation) / life;

  float angle = (c.angle + c.angleVar * var()) * kDegToRad;
  if (c.mode == ParticleConfig::Mode::Gravity) {
    float speed = c.speed + c.speedVar * var();
    p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = c.radialAccel + c.radialAccelVar * var();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * var();
    // Negated because rotation counts clockwise while atan2 counts counter-clockwise: a particle
    // heading straight up gets -90. It is set only at birth, so the picture does not follow a path
    // that gravity bends later.
    if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegToRad;
  } else {
    p.radius = c.startRadius + c.startRadiusVar * var();
    float endRadius = c.endRadius < 0 ? p.radius : c.endRadius + c.endRadiusVar * var();
    p.deltaRadius = (endRadius - p.radius) / life;
    p.angle = angle;
    // Stored in radians per second, like p.angle, so update() can add it directly.
    p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * var()) * kDegToRad;
    // Replaces the position chosen above, so the source position variance has no effect in this
    // mode, though its two random draws are still taken.
    p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
  }
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  if (active_) {
    if (config_.emissionRate > 0) {
      float every = 1.0f / config_.emissionRate;
      // Time left over carries to the next frame. At 50 a second, a 0.05 second step spawns two
      // particles and keeps 0.01.
      emitCounter_ += dt;
      while (emitCounter_ >= every && particleCount() < config_.maxParticles) {
        spawn();
        emitCounter_ -= every;
      }
      // A full system does not save up particles to release in a burst later.
      if (particleCount() >= config_.maxParticles) emitCounter_ = std::min(emitCounter_, every);
    }
    elapsed_ += dt;
    // Checked after spawning, so even a duration of 0 gets one step of emission. A negative
    // duration never ends.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
  }

  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // The last particle fills the gap and i stays put, so the moved one is still handled in this
      // step. This avoids shifting the vector but changes the drawing order. p must not be used
      // after the pop.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (config_.mode == ParticleConfig::Mode::Gravity) {
      Vec2 radial;
      float len = p.pos.length();
      // A particle exactly on the origin has no outward direction, and dividing by its length
      // would fail.
      if (len > 0) radial = p.pos * (1.0f / len);
      // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
      Vec2 tangential{-radial.y, radial.x};
      Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
      // Velocity changes first and the move uses the new value. From rest with gravity -100 and a
      // 0.1 second step, the speed becomes -10 and the particle moves -1.
      p.dir = p.dir + accel * dt;
      p.pos = p.pos + p.dir * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }

  if (!isBusy()) {
    // Done: no more per-frame work until the system is started again.
    unschedule(kUpdateKey);
    // Must stay the last statement: removal can destroy this object if the parent owns it.
    if (autoRemove_ && parent()) removeFromParent();
  }
}

void ParticleSystem::draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) {
  if (particles_.empty() || !texture_ || opacity == 0) return;
  SDL_Texture* tex = ctx.upload(texture_.get());
  if (!tex) return;
  // The blend mode is state on the SDL texture, and systems with different modes can share a
  // picture, so it is set before every draw.
  SDL_SetTextureBlendMode(tex, config_.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                      : SDL_BLENDMODE_BLEND);
  // Particles sit around the node's anchor point.
  Size cs = contentSize();
  Vec2 origin{anchorPoint().x * cs.width, anchorPoint().y * cs.height};
  AffineTransform m = ctx.view * toWorld;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  // Four corners and six indices per particle; an upper bound, since particles of size 0 are
  // skipped.
  verts.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  Color3B tint = color();
  for (const Particle& p : particles_) {
    float half = p.size / 2;
    if (half <= 0) continue;
    float r = -p.rotation * kDegToRad;  // positive spins clockwise on screen
    float cs0 = std::cos(r) * half, sn0 = std::sin(r) * half;
    Vec2 c = origin + p.pos;
    // Corners of the rotated square: centre + R * (+-half, +-half).
    const float sx[4] = {-1, 1, 1, -1}, sy[4] = {1, 1, -1, -1};
    // v grows downward while y grows upward, so the top corners take v = 0 and the picture stands
    // upright.
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    auto clampByte = [](float f) { return static_cast<uint8_t>(clamp01(f) * 255 + 0.5f); };
    // The node's tint scales the colour channels, and its opacity scales only alpha.
    SDL_Color col{clampByte(p.color.r * tint.r / 255.0f), clampByte(p.color.g * tint.g / 255.0f),
                  clampByte(p.color.b * tint.b / 255.0f), clampByte(p.color.a * opacity / 255.0f)};
    // Taken from the vertices pushed so far, so skipped particles leave no gap. The second quad
    // drawn starts at 4 and uses 4, 5, 6 and 4, 6, 7.
    int base = static_cast<int>(verts.size());
    for (int k = 0; k < 4; ++k) {
      // Half the size is already in cs0 and sn0. With size 10 and no rotation they are 5 and 0,
      // putting the first corner at (-5, 5) from the centre.
      Vec2 local{c.x + sx[k] * cs0 - sy[k] * sn0, c.y + sx[k] * sn0 + sy[k] * cs0};
      Vec2 w = m.apply(local);
      verts.push_back(SDL_Vertex{{w.x, w.y}, col, {u[k], v[k]}});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  if (!verts.empty())
    SDL_RenderGeometry(ctx.sdl, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

}  // namespace eng
