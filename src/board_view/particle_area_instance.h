#pragma once
// ParticleAreaInstance: the shared slot of the registered particle area; PlayEffect plays it when
// one is registered.

namespace GameComponents {

class ParticleArea;

class ParticleAreaInstance {
  public:
    ParticleArea* Instance = nullptr;
    void PlayEffect();
};

}  // namespace GameComponents
