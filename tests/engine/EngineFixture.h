/*
 * Gives each test a freshly reset director running an empty scene, to which helpers add nodes
 * before frames are stepped by hand.
 */
#pragma once
// A running scene on a fresh director, and a way to run frames.
#include <gtest/gtest.h>

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Director::reset();
    auto* d = eng::Director::get();
    // Frame and design sizes match, so one design point is one pixel.
    d->setFrameSize({768, 1024});
    d->setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    auto scene = eng::Scene::create();
    // The raw pointer is taken before ownership moves to the director; it is valid until the next
    // reset.
    scene_ = scene.get();
    d->runWithScene(std::move(scene));
  }
  void TearDown() override { eng::Director::reset(); }

  eng::Director& director() { return *eng::Director::get(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director().runFrame();
  }
  template <class T = eng::Node>
  T* add(std::unique_ptr<T> n, int z = 0) {
    return scene_->addChild(std::move(n), z);
  }
  eng::Node* node(float w = 100, float h = 50) {
    auto n = eng::Node::create();
    n->setContentSize({w, h});
    return add(std::move(n));
  }

  eng::Scene* scene_ = nullptr;
};
