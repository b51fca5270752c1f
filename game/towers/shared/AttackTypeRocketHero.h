#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/towers/shared/RocketMove.h"
#include "game/towers/shared/TypePosTarget.h"

namespace game {

// Launches volleys of rockets, one per frame, from a round-robin pool. The rockets of a
// volley share one target point; with randomAroundPT it is shifted before each rocket
// and the shifts add up.
class AttackTypeRocketHero : public engine::Behaviour {
 public:
  using CallBack = std::function<void(engine::Vector3)>;

  void AttackRocket(engine::Vector3 _posTarget, int _numberBullet, CallBack _callBack, TypePosTarget _typePos,
                    bool _isSetAngleRandom, std::vector<engine::Vector3> _arrPosAppear);
  void AttackRocket(engine::Vector3 _posTarget, int _numberBullet, CallBack _callBack, TypePosTarget _typePos,
                    bool _isSetAngleRandom, std::vector<engine::Handle<engine::Transform>> _arrPosAppear);
  // Without launch points: any launch objects given before stay in use.
  void AttackRocket(engine::Vector3 _posTarget, int _numberBullet, CallBack _callBack, TypePosTarget _typePos,
                    bool _isSetAngleRandom);

  std::vector<engine::Handle<RocketMove>> arrRockMoveScript;
  std::vector<engine::Vector3> arrPosRocketAppear;
  std::vector<engine::Handle<engine::Transform>> arrTraPosRocketAppear;
  float rangerRandom = 0.4f;
  int indexRocket = 0;

 private:
  engine::Routine Volley(engine::Vector3 posTarget, int numberBullet, CallBack callBack, TypePosTarget typePos,
                         bool isSetAngleRandom);
  engine::Vector3 LaunchPoint() const;
};

}  // namespace game
