#pragma once
// Particle systems described by the usual particle property-list files (.plist, XML): a
// gravity mode (speed, angle, gravity, radial and tangential acceleration) or a radius mode
// (particles circling in from a start radius to an end radius), with life span, sizes, colours
// and spins, each with its variance.
//
// The node schedules its own per-frame update, so it pauses with the director, and draws from
// the engine's seeded effects random source, so a seeded run repeats exactly. Once it has
// stopped emitting and its last particle has died it unschedules itself and draws nothing:
// systems left in a layer after their burst cost nothing per frame. A file that is missing or
// does not parse is reported once and gives an empty system.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/media/Texture.h"
#include "engine/render/DrawContext.h"

namespace eng {

struct ParticleConfig {
  enum class Mode { Gravity = 0, Radius = 1 };

  int maxParticles = 0;
  float duration = -1;  // seconds of emission; -1 forever
  Mode mode = Mode::Gravity;
  float emissionRate = 0;  // particles a second; from maxParticles / lifeSpan when not given

  float lifeSpan = 1, lifeSpanVar = 0;
  float angle = 90, angleVar = 0;  // degrees, 0 = right, counter-clockwise
  Vec2 sourcePositionVar;          // spawn area around the node's origin (half extents)
  float startSize = 10, startSizeVar = 0;
  float endSize = -1, endSizeVar = 0;  // -1: keep the start size
  float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
  Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
  Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};

  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;
  bool rotationIsDir = false;

  // Radius mode.
  float startRadius = 0, startRadiusVar = 0;
  float endRadius = -1, endRadiusVar = 0;  // -1: same as the start radius
  float rotatePerSecond = 0, rotatePerSecondVar = 0;

  std::string textureFileName;
  BlendMode blend = BlendMode::Alpha;
};

// Parses the text of a particle property list; nullopt and a reason in *error when it is not
// one (not XML, no dictionary, no particle count).
std::optional<ParticleConfig> parseParticlePlist(const std::string& text, std::string* error);

struct Particle {
  Vec2 pos;  // relative to the emitter's origin, node space
  Vec2 dir;
  float radialAccel = 0, tangentialAccel = 0;
  float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  Color4F color, deltaColor;
  float size = 0, deltaSize = 0;
  float rotation = 0, deltaRotation = 0;
  float timeToLive = 0;
};

class ParticleSystem : public Node {
 public:
  ParticleSystem();
  ~ParticleSystem() override;
  // From a .plist on the asset search path; an empty system when it cannot be read.
  static std::unique_ptr<ParticleSystem> create(const std::string& plistName);
  static std::unique_ptr<ParticleSystem> createWithConfig(const ParticleConfig& config);

  void setDuration(float seconds);  // -1: emit forever
  float duration() const { return config_.duration; }
  // Stops emitting; living particles run out their lives.
  void stopSystem();
  // Starts emitting again from the beginning (living particles are cleared).
  void resetSystem();
  // Emitting now.
  bool isActive() const { return active_; }
  // Emitting or with particles still alive (the per-frame update runs only then).
  bool isBusy() const { return active_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Read and loaded without a fault.
  bool isLoaded() const { return loaded_; }

  void setStartColor(Color4F c) { config_.startColor = c; }
  void setStartColorVar(Color4F c) { config_.startColorVar = c; }
  void setEndColor(Color4F c) { config_.endColor = c; }
  void setEndColorVar(Color4F c) { config_.endColorVar = c; }
  Color4F startColor() const { return config_.startColor; }
  Color4F endColor() const { return config_.endColor; }
  void setTotalParticles(int n);
  int totalParticles() const { return config_.maxParticles; }
  void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
  void setTexture(TexturePtr t) { texture_ = std::move(t); }
  Texture* texture() const { return texture_.get(); }
  // Removes the node from its parent once it is done (off by default).
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

  const ParticleConfig& config() const { return config_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // One step of the simulation (the scheduled update calls it).
  void update(float dt);

  void onEnter() override;
  void onExit() override;
  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;

 private:
  void applyConfig(const ParticleConfig& c);
  void spawn();
  void wake();

  ParticleConfig config_;
  std::vector<Particle> particles_;
  TexturePtr texture_;
  bool loaded_ = true;
  bool active_ = true;
  bool autoRemove_ = false;
  bool scheduled_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
};

}  // namespace eng
