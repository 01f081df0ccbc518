#pragma once

/// The visible area of the camera.
struct CameraData {
    CameraData(float aspectRatio, float width, float height)
        : AspectRatio(aspectRatio), Width(width), Height(height) {}

    /// View width over view height.
    const float AspectRatio;
    /// World units: AspectRatio * Height.
    const float Width;
    /// World units: twice the orthographic half-height.
    const float Height;
};
