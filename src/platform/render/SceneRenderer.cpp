/*
 * Renders a frame of a 3D scene through OpenGL ES. Init builds the shader variants, the shared
 * instance buffer and the primitive meshes, and has to succeed before Draw is called. Draw gathers
 * the scene's meshes, chooses the views, has the shadow map rendered, then runs DrawView for the
 * main view and the insets. Within a view one set of batches is walked twice, opaque then
 * see-through, with the sky between; the shadow map reaches the same DrawBatchList through a
 * callback. The members detail_, smallReach_ and shadowMode_ carry choices from one method to the
 * next, so the call order matters.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/LevelOfDetail.h"
#include "platform/render/SceneShaders.h"

namespace cd {

namespace {

// glUniform calls write to the program in use, not to `p`, so p.Use() has to come first in both
// overloads.
void Uniform(const ShaderProgram& p, const char* name, const glm::vec3& v) {
    glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}
void Uniform(const ShaderProgram& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

// The callback given to shadows_ captures `this`, so the renderer has to stay at one address.
// Model geometry numbers start at kFirstModelGeometry, which is how DrawBatchList tells models
// from primitives.
SceneRenderer::SceneRenderer(TextureCache& textures, std::filesystem::path modelFolder,
                             std::function<void(std::string_view)> report)
    : textures_(textures),
      models_(std::move(modelFolder), kFirstModelGeometry, std::move(report)),
      shadows_([this](const DrawBatches& casters) { DrawBatchList(casters, Pass::Depth); }) {}

SceneRenderer::~SceneRenderer() {
    for (auto& detail : shapes_) {
        for (MeshBuffers& s : detail)
            ReleaseMesh(s);
    }
    // GL ignores the name 0, so these two calls also hold when Init stopped before creating them.
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
}

bool SceneRenderer::Init(std::string* error) {
    const std::string meshVertex = std::string(shaders::kMeshInputs) + shaders::kMeshVertex;
    // Indexed by shadow mode. Mode 2 with texture mode 1, for example, compiles with SHADOW_TAPS 9
    // and TEXTURE_MODE 1. The definitions follow the version line because GLSL wants that line
    // first.
    constexpr std::array<int, 3> kShadowTaps = {0, 1, 9};
    for (size_t shadow = 0; shadow < meshPrograms_.size(); ++shadow) {
        for (size_t texture = 0; texture < meshPrograms_[shadow].size(); ++texture) {
            const std::string fragment = "#version 300 es\n#define SHADOW_TAPS " +
                                         std::to_string(kShadowTaps[shadow]) + "\n#define TEXTURE_MODE " +
                                         std::to_string(texture) + "\n" + shaders::kMeshFragment;
            if (!meshPrograms_[shadow][texture].Build(meshVertex, fragment, error)) return false;
        }
    }
    if (!shadows_.Init(error) || !sky_.Build(shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !target_.Init(error)) {
        return false;
    }
    // The buffer's name has to exist before models_ and UploadMesh receive it below.
    glGenBuffers(1, &instanceBuffer_);
    models_.SetInstanceBuffer(instanceBuffer_);
    for (size_t detail = 0; detail < shapes_.size(); ++detail) {
        for (MeshShape shape : kMeshShapes) {
            const MeshData data = BuildPrimitive(shape, detail == 0 ? kLowSegments : kFullSegments);
            shapes_[detail][static_cast<size_t>(shape)] = UploadMesh(data, instanceBuffer_);
        }
    }
    // This vertex array gets no attributes: the sky's vertex shader works out its corners from
    // gl_VertexID.
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::Draw(const Scene* scene, glm::ivec2 window, int qualityLevel) {
    window_ = window;
    const RenderQuality& quality = QualitySettings(qualityLevel);
    gather_.Collect(scene, &models_, quality.fullDetail);
    // Guides join the gathered meshes before views, shadows and batches are worked out, so they
    // pass through the same steps as the scene's own.
    if (showGuides_ && scene) {
        guides_.Collect(*scene);
        gather_.Append(guides_.meshes());
    }
    ChooseViews(gather_, glm::vec2(window), &views_);
    detail_ = quality.fullDetail ? 1 : 0;
    smallReach_ = quality.smallPropReach * views_.main.farClip;
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth 1.0, equal to the cleared depth, so a strict GL_LESS would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound counter-clockwise in a right-handed reading; the left-handed view mirrors that.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    const bool shadows = quality.shadowMapSize > 0 && !gather_.meshes().empty();
    if (shadows) {
        // Comes before the views, which sample the finished map. It calls back into DrawBatchList,
        // which reads detail_, so that has to be set by now.
        shadows_.Render(scene, gather_, views_.main, quality, smallReach_, environment_.sunDirection,
                        models_.geometryEnd());
    }
    target_.Begin(window, quality.renderScale, quality.msaaSamples, quality.smoothEdges);
    // Views are laid out in window pixels, the target may be smaller or larger: a 1440 wide target
    // for a 1920 wide window gives 0.75.
    const float scale = static_cast<float>(target_.size().x) / static_cast<float>(window.x);
    DrawView(views_.main, scale, shadows ? (quality.softShadows ? 2 : 1) : 0);
    // Insets see beyond the shadow map's reach; unshadowed they look even rather than cut off.
    for (const RenderView& inset : views_.insets)
        DrawView(inset, scale, 0);
    // DrawView leaves the scissor on; Finish would otherwise be cut to the last view's rectangle.
    glDisable(GL_SCISSOR_TEST);
    target_.Finish();
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawBackdrop(glm::ivec2 window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    // glClear obeys the scissor, so a leftover rectangle would leave part of the window unfilled.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(environment_.horizon.r, environment_.horizon.g, environment_.horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::DrawView(const RenderView& view, float scale, int shadowMode) {
    const glm::ivec2 size = target_.size();
    const auto x = static_cast<GLint>(std::lround(view.pixels.min.x * scale));
    const auto w = static_cast<GLsizei>(std::lround(view.pixels.size().x * scale));
    const auto h = static_cast<GLsizei>(std::lround(view.pixels.size().y * scale));
    // View rectangles count down from the top, GL counts up from the bottom. In a target 360 high
    // at scale 0.5, a view with min.y 20 and height 200 gets h = 100 and y = 360 - 10 - 100 = 250.
    const auto y = static_cast<GLint>(size.y - std::lround(view.pixels.min.y * scale)) - h;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // The depth clear needs depth writes on, and the scissor keeps it within this view. An inset
    // thus starts with fresh depth over the main view's picture.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    // Insets (the minimap, from high above) keep the main view's reach around their own eye's foot.
    const glm::vec3 ground(view.position.x, views_.main.position.y, view.position.z);
    batches_.Build(gather_.meshes(), Frustum(view.viewProjection),
                   view.camera == views_.main.camera ? view.position : ground,
                   view.camera == views_.main.camera ? smallReach_ : std::max(smallReach_, view.farClip),
                   models_.geometryEnd(), view.camera ? view.camera->camera->layers : 0u);
    // The sky goes between the passes: see-through surfaces write no depth, so a later sky would
    // paint over them, and they need it in place to blend with.
    UseMeshProgram(view, shadowMode);
    DrawBatchList(batches_, Pass::Opaque);
    DrawSky(view);
    UseMeshProgram(view, shadowMode);
    DrawBatchList(batches_, Pass::SeeThrough);
    glActiveTexture(GL_TEXTURE0);
}

// After the opaque meshes, where the depth is still clear: the sky is shaded only where it shows.
void SceneRenderer::DrawSky(const RenderView& view) {
    sky_.Use();
    Uniform(sky_, "uInverseViewProjection", glm::inverse(view.viewProjection));
    Uniform(sky_, "uHorizon", environment_.horizon);
    Uniform(sky_, "uZenith", environment_.zenith);
    Uniform(sky_, "uSunDirection", environment_.sunDirection);
    glBindVertexArray(skyVao_);
    // The sky's triangle runs counter-clockwise on screen, which GL_CW makes a back face; culling
    // would drop it.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++FrameDrawStats().drawCalls;
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::UseMeshProgram(const RenderView& view, int shadowMode) {
    shadowMode_ = shadowMode;
    const float fogStart = view.farClip * environment_.fogStartFraction;
    // Makes the shader's fog = distance * x + y run from 0 at fogStart to 1 at farClip. With
    // farClip 1000 and fraction 0.35 the start is 350, x is 1/650 and y is -350/650. The floor of
    // 0.001 avoids dividing by zero when the fraction is 1.
    const float fogScale = 1.0f / std::max(view.farClip - fogStart, 0.001f);
    // Uniforms belong to a program, and DrawBatchList switches between the texture variants
    // without setting these again, so all three are filled here. A name that a variant compiled
    // out yields location -1, which GL ignores.
    for (const ShaderProgram& mesh : meshPrograms_[static_cast<size_t>(shadowMode)]) {
        mesh.Use();
        Uniform(mesh, "uViewProjection", view.viewProjection);
        Uniform(mesh, "uLightViewProjection", shadows_.lightViewProjection());
        Uniform(mesh, "uSunDirection", environment_.sunDirection);
        Uniform(mesh, "uSunColor", environment_.sunColor);
        Uniform(mesh, "uSkyAmbient", environment_.skyAmbient);
        Uniform(mesh, "uGroundAmbient", environment_.groundAmbient);
        Uniform(mesh, "uEye", view.position);
        Uniform(mesh, "uFogColor", environment_.horizon);
        glUniform2f(mesh.Uniform("uFogRamp"), fogScale, -fogStart * fogScale);
        glUniform1f(mesh.Uniform("uShadowTexel"),
                    shadows_.size() > 0 ? 1.0f / static_cast<float>(shadows_.size()) : 0.0f);
        // The two samplers differ in type, and GL refuses to draw if such samplers share a texture
        // unit.
        glUniform1i(mesh.Uniform("uShadowMap"), 0);
        glUniform1i(mesh.Uniform("uTexture"), 1);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMode > 0 ? shadows_.texture() : 0);
}

// Draws the batches that belong to `pass`. The depth pass sets no program, texture or blending, so
// its caller must have the depth program in use; the other passes rely on UseMeshProgram having
// run for this view.
void SceneRenderer::DrawBatchList(const DrawBatches& batches, Pass pass) {
    const bool depthOnly = pass == Pass::Depth;
    const auto& instances = batches.instances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The instances go up once a build: with the opaque pass (or the depth pass), not again for the
    // see-through one.
    if (pass != Pass::SeeThrough)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(GpuInstance)),
                     instances.data(), GL_STREAM_DRAW);
    const ShaderProgram* program = nullptr;
    bool blending = false;
    for (const DrawBatch& b : batches.batches()) {
        // The depth pass takes the opaque batches too, so see-through meshes cast no shadow.
        if (b.transparent != (pass == Pass::SeeThrough)) continue;
        const bool primitive = b.geometry < kFirstModelGeometry;
        // Primitive numbers from kFarShapes up mean the same shapes at low detail: kFarShapes + 2
        // draws shape 2 from shapes_[0], whatever the quality level.
        const size_t detail = b.geometry < kFarShapes ? static_cast<size_t>(detail_) : 0;
        const MeshBuffers& s = primitive ? shapes_[detail][static_cast<size_t>(b.geometry % kFarShapes)]
                                         : models_.geometry(b.geometry);
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Instanced draws in ES 3.0 take no first instance, so the attributes are pointed at the
        // batch's start instead, in the buffer bound just above.
        SetInstanceAttributes(static_cast<size_t>(b.first));
        if (!depthOnly) {
            // 1: a texture file tiled by world position; 2: a text surface's texture on the mesh's uvs.
            const GLuint texture = b.plateTexture ? b.plateTexture
                                   : b.texture    ? textures_.Get(*b.texture)
                                                  : 0;
            const size_t mode = texture ? (b.plateTexture ? 2 : 1) : 0;
            const ShaderProgram& mesh = meshPrograms_[static_cast<size_t>(shadowMode_)][mode];
            if (&mesh != program) {
                program = &mesh;
                mesh.Use();
            }
            glUniform1f(mesh.Uniform("uEmissive"), primitive ? 0.0f : models_.emissive(b.geometry));
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, texture);
            if (b.transparent != blending) {
                blending = b.transparent;
                if (blending) {
                    glEnable(GL_BLEND);
                    // The view's alpha keeps the brightness of what lies behind.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
                    glDepthMask(GL_FALSE);
                } else {
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                }
            }
        }
        glDrawElementsInstanced(GL_TRIANGLES, s.indexCount, GL_UNSIGNED_SHORT, nullptr, b.count);
        DrawStats& stats = FrameDrawStats();
        ++stats.drawCalls;
        stats.instances += b.count;
        stats.triangles += b.count * s.indexCount / 3;
    }
    // Depth writes have to be back on for whatever is drawn or cleared next.
    if (blending) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace cd
