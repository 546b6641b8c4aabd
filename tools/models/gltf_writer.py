"""A small glTF 2.0 binary (.glb) writer: meshes of triangles with positions, normals and uvs, one
primitive per material, named nodes under one root. Standard library only, so that making the models
needs nothing but Python 3.

Coordinates are the game's: x to the car's right, y up, z forward, metres; triangles wind
counter-clockwise seen from outside."""

import json
import math
import struct


class Mesh:
    """Triangles grouped by material name; each group becomes one primitive."""

    def __init__(self):
        self.groups = {}

    def group(self, material):
        return self.groups.setdefault(material, {"positions": [], "normals": [], "uvs": [], "indices": []})

    def add_triangle(self, material, a, b, c, uvs=((0, 0), (1, 0), (0, 1)), normals=None):
        g = self.group(material)
        if normals is None:
            n = normalize(cross(sub(b, a), sub(c, a)))
            if n is None:
                return
            normals = (n, n, n)
        base = len(g["positions"])
        for p, n, uv in zip((a, b, c), normals, uvs):
            g["positions"].append(tuple(p))
            g["normals"].append(tuple(n))
            g["uvs"].append(tuple(uv))
        g["indices"].extend((base, base + 1, base + 2))

    def add_quad(self, material, a, b, c, d, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        """a b c d counter-clockwise seen from outside; flat shaded."""
        n = normalize(cross(sub(c, a), sub(d, b)))
        if n is None:
            return
        g = self.group(material)
        base = len(g["positions"])
        for p, uv in zip((a, b, c, d), uvs):
            g["positions"].append(tuple(p))
            g["normals"].append(n)
            g["uvs"].append(tuple(uv))
        g["indices"].extend((base, base + 1, base + 2, base, base + 2, base + 3))

    def add_indexed(self, material, positions, normals, uvs, triangles):
        g = self.group(material)
        base = len(g["positions"])
        g["positions"].extend(tuple(p) for p in positions)
        g["normals"].extend(tuple(n) for n in normals)
        g["uvs"].extend(tuple(u) for u in uvs)
        for t in triangles:
            g["indices"].extend(base + i for i in t)

    def box(self, material, centre, size):
        """An axis-aligned box."""
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        v = [(cx + sx * hx, cy + sy * hy, cz + sz * hz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
        # index = (sx>0)*4 + (sy>0)*2 + (sz>0)
        faces = [(4, 6, 7, 5), (0, 1, 3, 2), (2, 3, 7, 6), (0, 4, 5, 1), (1, 5, 7, 3), (0, 2, 6, 4)]
        for f in faces:
            self.add_quad(material, *(v[i] for i in f))

    def triangle_count(self):
        return sum(len(g["indices"]) // 3 for g in self.groups.values())


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(v):
    length = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    if length < 1e-9:
        return None
    return (v[0] / length, v[1] / length, v[2] / length)


def write_glb(path, root_name, nodes, materials):
    """nodes: list of (name, Mesh, translation); materials: name -> dict(color=(r,g,b,a), emissive=(r,g,b),
    metallic, roughness). A primitive's material is looked up by its group name."""
    binary = bytearray()
    buffer_views, accessors, meshes, gltf_nodes = [], [], [], []
    material_names = sorted({m for _, mesh, _ in nodes for m in mesh.groups})
    material_index = {name: i for i, name in enumerate(material_names)}

    def view(data, target):
        while len(binary) % 4:
            binary.append(0)
        buffer_views.append({"buffer": 0, "byteOffset": len(binary), "byteLength": len(data), "target": target})
        binary.extend(data)
        return len(buffer_views) - 1

    def accessor(values, kind, component, count, extra=None):
        a = {"bufferView": values, "componentType": component, "count": count, "type": kind}
        if extra:
            a.update(extra)
        accessors.append(a)
        return len(accessors) - 1

    for name, mesh, _ in nodes:
        primitives = []
        for material in sorted(mesh.groups):
            g = mesh.groups[material]
            count = len(g["positions"])
            if count == 0:
                continue
            if count > 65535:
                raise ValueError(f"{name}/{material}: {count} vertices do not fit 16-bit indices")
            pos = struct.pack(f"<{count * 3}f", *(c for p in g["positions"] for c in p))
            nor = struct.pack(f"<{count * 3}f", *(c for n in g["normals"] for c in n))
            uv = struct.pack(f"<{count * 2}f", *(c for u in g["uvs"] for c in u))
            idx = struct.pack(f"<{len(g['indices'])}H", *g["indices"])
            lo = [min(p[i] for p in g["positions"]) for i in range(3)]
            hi = [max(p[i] for p in g["positions"]) for i in range(3)]
            attributes = {
                "POSITION": accessor(view(pos, 34962), "VEC3", 5126, count, {"min": lo, "max": hi}),
                "NORMAL": accessor(view(nor, 34962), "VEC3", 5126, count),
                "TEXCOORD_0": accessor(view(uv, 34962), "VEC2", 5126, count),
            }
            indices = accessor(view(idx, 34963), "SCALAR", 5123, len(g["indices"]))
            primitives.append({"attributes": attributes, "indices": indices, "material": material_index[material]})
        meshes.append({"name": name, "primitives": primitives})
        node = {"name": name, "mesh": len(meshes) - 1}
        gltf_nodes.append(node)
    for (name, _, translation), node in zip(nodes, gltf_nodes):
        if translation and any(abs(t) > 1e-9 for t in translation):
            node["translation"] = [round(t, 5) for t in translation]
    gltf_nodes.append({"name": root_name, "children": list(range(len(nodes)))})

    gltf_materials = []
    for name in material_names:
        m = materials[name]
        entry = {"name": name, "pbrMetallicRoughness": {
            "baseColorFactor": list(m["color"]),
            "metallicFactor": m.get("metallic", 0.0),
            "roughnessFactor": m.get("roughness", 0.6)}}
        if "emissive" in m:
            entry["emissiveFactor"] = list(m["emissive"])
        if m["color"][3] < 1.0:
            entry["alphaMode"] = "BLEND"
        gltf_materials.append(entry)

    while len(binary) % 4:
        binary.append(0)
    document = {
        "asset": {"version": "2.0", "generator": "CityDrive tools/models"},
        "scene": 0,
        "scenes": [{"nodes": [len(gltf_nodes) - 1]}],
        "nodes": gltf_nodes,
        "meshes": meshes,
        "materials": gltf_materials,
        "accessors": accessors,
        "bufferViews": buffer_views,
        "buffers": [{"byteLength": len(binary)}],
    }
    text = json.dumps(document, separators=(",", ":")).encode()
    while len(text) % 4:
        text += b" "
    out = bytearray()
    out += struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(binary))
    out += struct.pack("<II", len(text), 0x4E4F534A) + text
    out += struct.pack("<II", len(binary), 0x004E4942) + binary
    with open(path, "wb") as f:
        f.write(out)
