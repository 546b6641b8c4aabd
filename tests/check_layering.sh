#!/usr/bin/env bash
# Game components may include core/ headers and the standard library, nothing of engine/ or platform/.
set -u
src=$1
bad=$(grep -rnE '#include +"(engine|platform)/' "$src"/{boot,menus,missions,parking,garage,customise,settings,ads,world,hazards,map,testing} 2>/dev/null)
bad_core=$(grep -rnE '#include +"(engine|platform)/' "$src"/core 2>/dev/null)
if [ -n "$bad$bad_core" ]; then
  echo "These files reach past core/:"
  printf '%s\n' "$bad" "$bad_core" | sed '/^$/d'
  exit 1
fi
echo "layering: game components and core/ include nothing of engine/ or platform/"
