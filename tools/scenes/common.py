"""Shared helpers of the scene generators: objects, meshes, colliders and a compact JSON writer.

The generators write scenes/*.json; the JSON is committed, so a build never needs Python.
"""
import json


def vec(*v):
    return [round(float(x), 3) for x in v]


def obj(name, position=None, rotation=None, scale=None, **keys):
    o = {"name": name}
    if position is not None:
        o["position"] = vec(*position)
    if rotation is not None and any(rotation):
        o["rotation"] = vec(*rotation)
    if scale is not None:
        o["scale"] = vec(*scale)
    for k, v in keys.items():
        if v is not None:
            o[k] = v
    return o


def mesh(shape, size, material):
    return {"shape": shape, "size": vec(*size), "material": material}


def box_collider(size, center=None, trigger=False):
    c = {"shape": "box", "size": vec(*size)}
    if center is not None:
        c["center"] = vec(*center)
    if trigger:
        c["trigger"] = True
    return c


def component(cls, fields=None, enabled=True):
    c = {"class": cls}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def write(path, scene):
    """One object per line below the top level keeps diffs readable and the file compact."""
    def dump(value, indent):
        pad = "  " * indent
        if isinstance(value, dict) and "name" in value and len(json.dumps(value, ensure_ascii=False)) > 110:
            parts = []
            for k, v in value.items():
                if k == "children" and v:
                    inner = ",\n".join(pad + "    " + dump(c, indent + 2) for c in v)
                    parts.append(f'"children": [\n{inner}\n{pad}  ]')
                else:
                    parts.append(json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False))
            return "{" + (",\n" + pad + "  ").join(parts) + "}"
        return json.dumps(value, ensure_ascii=False)

    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        top = []
        for k, v in scene.items():
            if k == "objects":
                inner = ",\n".join("    " + dump(o, 2) for o in v)
                top.append(f'  "objects": [\n{inner}\n  ]')
            elif k == "prefabs":
                inner = ",\n".join(f"    {json.dumps(n)}: " + dump(p, 2) for n, p in v.items())
                top.append(f'  "prefabs": {{\n{inner}\n  }}')
            elif k == "materials":
                inner = ",\n".join(f"    {json.dumps(n)}: {json.dumps(m)}" for n, m in v.items())
                top.append(f'  "materials": {{\n{inner}\n  }}')
            else:
                top.append(f"  {json.dumps(k)}: " + json.dumps(v, ensure_ascii=False))
        f.write(",\n".join(top))
        f.write("\n}\n")
