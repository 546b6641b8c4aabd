// What each quality level 0 to 5 costs. The game's presets use 0 (low), 3 (medium) and 5 (high); each
// step up buys sharper pixels first, then shadows, then smoother edges and softer, finer shadows.
#pragma once

namespace cd {

struct RenderQuality {
    float renderScale;     ///< of the window's pixels the 3D view is drawn at, then stretched
    int msaaSamples;       ///< 0 for none
    bool smoothEdges;      ///< edges smoothed in one pass after the view is drawn, instead of samples
    int shadowMapSize;     ///< texels per side; 0 for no shadows
    float shadowDistance;  ///< metres from the eye that shadows reach
    bool softShadows;      ///< several filtered taps per pixel instead of one
    bool fullDetail;       ///< round shapes with 24 sides; otherwise 10
    float smallPropReach;  ///< of the far clipping distance that props under 2.5 m are drawn to
};

/// The settings of a level; levels outside 0 to 5 are clamped.
const RenderQuality& QualitySettings(int level);

}  // namespace cd
