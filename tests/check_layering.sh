#!/usr/bin/env bash
# Game components and core/ include core/ headers (game components also the game's own folders) and
# the standard library, nothing of engine/ or platform/; engine/ includes core/ and engine/ only.
set -u
src=$1
bad=$(grep -rnE '#include +"(engine|platform)/' "$src"/{boot,menus,missions,parking,garage,customise,settings,ads,world,hazards,map,testing} 2>/dev/null)
bad_core=$(grep -rnE '#include +"(engine|platform)/' "$src"/core 2>/dev/null)
bad_engine=$(grep -rnE '#include +"[^"/]+/' "$src"/engine 2>/dev/null | grep -vE '#include +"(core|engine)/')
if [ -n "$bad$bad_core$bad_engine" ]; then
  echo "These files reach past their layer:"
  printf '%s\n' "$bad" "$bad_core" "$bad_engine" | sed '/^$/d'
  exit 1
fi
echo "layering: game components and core/ include nothing of engine/ or platform/, engine/ nothing of platform/"
