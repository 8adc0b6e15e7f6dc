#!/usr/bin/env bash
# Runs qmllint over every view. The argument is a build folder in which the client has been built.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
qmllint=$(PATH=/usr/lib/qt6/bin:$PATH command -v qmllint)
modules=$(mktemp -d)
trap 'rm -rf "$modules"' EXIT

for built in "$1"/qml/Zarn/*/; do
    name=$(basename "$built")
    module=$modules/Zarn/$name
    mkdir -p "$module"
    cp "$built/qmldir" "$module"
    find "$root/src/${name,,}" -name '*.qml' -exec cp -t "$module" {} +

    # Qt 6.4 records a base class as it was written, without its namespace, and then cannot find it. Nor does it know
    # QImage, or Owner, which adds nothing that a view can see.
    sed -E -e 's/prototype: "Owner"/prototype: "QObject"/' \
        -e 's/prototype: "([A-PR-Z][A-Za-z0-9]*)"/prototype: "zarn::\1"/' \
        -e 's/type: "QImage"/type: "QVariant"/' \
        "$built"/*.qmltypes >"$module/zarn_${name,,}.qmltypes"
done

cd "$modules"
"$qmllint" -I . --deferred-property-id disable Zarn/*/*.qml
