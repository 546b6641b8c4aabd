/*
 * Gives a mesh a vertex array that reads vertices from buffers of its own and instances from a
 * buffer it only borrows. UploadMesh records the whole layout and ends with SetInstanceAttributes
 * at instance 0; calling that again with another start moves where a draw's instances begin, as ES
 * 3.0 has no base-instance draw. ReleaseMesh deletes what UploadMesh made and leaves the instance
 * buffer alone.
 */
#include "platform/render/MeshBuffers.h"

#include "platform/render/DrawBatches.h"

namespace cd {

namespace {

constexpr GLuint kInstanceLocation = 3;  ///< four columns of the model matrix, then the colour
constexpr GLuint kColorLocation = 7;
constexpr GLuint kVertexColorLocation = 8;

}  // namespace

// The instance buffer must be bound to GL_ARRAY_BUFFER as well as the vertex array: each pointer
// call records the buffer bound at that moment.
void SetInstanceAttributes(size_t firstInstance) {
    const auto stride = static_cast<GLsizei>(sizeof(GpuInstance));
    const size_t base = firstInstance * sizeof(GpuInstance);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes one location per column, here 3 to 6, each 16 bytes after the
        // last.
        glVertexAttribPointer(kInstanceLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(GpuInstance, color)));
}

MeshBuffers UploadMesh(const MeshData& data, GLuint instanceBuffer) {
    MeshBuffers s;
    glGenVertexArrays(1, &s.vao);
    glBindVertexArray(s.vao);
    glGenBuffers(1, &s.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kVertexColorLocation);
    glVertexAttribPointer(kVertexColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    glGenBuffers(1, &s.indices);
    // This binding is stored in the vertex array, so it has to happen while that is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    s.indexCount = static_cast<GLsizei>(data.indices.size());
    // The vertex attributes above keep the buffer they were recorded with; only the pointers set
    // from here on read instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint location = kInstanceLocation; location <= kColorLocation; ++location) {
        glEnableVertexAttribArray(location);
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    SetInstanceAttributes(0);
    glBindVertexArray(0);
    return s;
}

void ReleaseMesh(MeshBuffers& s) {
    glDeleteVertexArrays(1, &s.vao);
    glDeleteBuffers(1, &s.vertices);
    glDeleteBuffers(1, &s.indices);
    // Zeroed names make a second release harmless, as GL ignores deleting 0.
    s = {};
}

}  // namespace cd
