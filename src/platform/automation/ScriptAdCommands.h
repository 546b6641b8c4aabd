// The script rows that play the player's part and the network's part in the simulated ads: closing
// the ad on the screen, the amount a network reports with a reward, a load that fails, and what the
// screen shows. Their events reach the game in the next frame, as every network event does.
#pragma once

#include "platform/automation/ScriptSession.h"

namespace cd {

void CloseAd(ScriptSession& s, const ScriptLine& t);
void SetAdAmount(ScriptSession& s, const ScriptLine& t);
void FailAdLoad(ScriptSession& s, const ScriptLine& t);
void RaiseAdReward(ScriptSession& s, const ScriptLine& t);
void ExpectAd(ScriptSession& s, const ScriptLine& t);

}  // namespace cd
