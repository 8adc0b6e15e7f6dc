#!/usr/bin/env bash
# Runs qmllint over every view. The argument is a build folder in which the client has been built.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
qmllint=$(PATH=/usr/lib/qt6/bin:$PATH command -v qmllint)
modules=$(mktemp -d)
trap 'rm -rf "$modules"' EXIT

# Qt 6.4 leaves a base class that lies in a namespace out of its type descriptions, so they are put back from the
# headers. It does not know QImage either, nor Owner, which adds nothing that a view can see.
{
    grep -rhoE '^class \w+( final)? : public \w+' "$root/src" --include='*.h' | grep -v 'public Q[A-Z]' |
        awk '{ base = $NF == "Owner" ? "QObject" : "zarn::" $NF
               printf "/^ *name: \"zarn::%s\"$/a prototype: \"%s\"\n", $2, base }'
    echo 's/type: "QImage"/type: "QVariant"/'
} >"$modules/mend.sed"

for built in "$1"/qml/Zarn/*/; do
    name=$(basename "$built")
    module=$modules/Zarn/$name
    mkdir -p "$module"
    cp "$built/qmldir" "$module"
    find "$root/src/${name,,}" -name '*.qml' -exec cp -t "$module" {} +

    sed -f "$modules/mend.sed" "$built"/*.qmltypes >"$module/zarn_${name,,}.qmltypes"
done

cd "$modules"
"$qmllint" -I . --deferred-property-id disable Zarn/*/*.qml
