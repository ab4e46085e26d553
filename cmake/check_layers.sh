#!/bin/bash
# Checks that the source folders keep to their layers, as CMakeLists.txt
# declares them: a folder's files include only headers of its own folder and
# of the folders below it, and its library calls into no library it does not
# link. The build runs this before it links the program, so a wrong-way
# include fails the build even when it uses only what a header defines.
#
#   check_layers.sh SOURCE_DIR NM PROGRAM_FILES LAYER...
#
# PROGRAM_FILES: the files of the program layer, comma-separated, relative
# to SOURCE_DIR: they may include anything, and nothing in a layer may
# include them. Each LAYER is NAME:ALLOWED:LIBRARY, ALLOWED the folders its
# files may include (itself and the layers below it, comma-separated).
set -u
export LC_ALL=C
src=$1 nm=$2 program=",$3,"
shift 3
failed=0

# The strong definitions of each library: the symbols another library's
# reference can only find there (inline functions and template instances,
# defined weakly wherever they are used, do not count).
declare -A lib allowed defined
for layer in "$@"; do
    IFS=: read -r name allow path <<<"$layer"
    lib[$name]=$path
    allowed[$name]=",$allow,"
    defined[$name]=$("$nm" -g --defined-only --format=posix "$path" 2>/dev/null |
        awk 'NF >= 2 && $2 ~ /^[TDBRSGC]$/ {print $1}' | sort -u)
done

for layer in "$@"; do
    IFS=: read -r name allow path <<<"$layer"
    for file in "$src/$name"/*.h "$src/$name"/*.cpp; do
        [ -e "$file" ] || continue
        rel=${file#"$src"/}
        case $program in *",$rel,"*) continue ;; esac
        while IFS=: read -r line included; do
            folder=${included%%/*}
            if [ "$folder" = "$included" ]; then continue; fi
            case $program in *",$included,"*)
                echo "$rel:$line: includes $included, which belongs to the program on top of every layer" >&2
                failed=1
                continue ;;
            esac
            [ -n "${lib[$folder]:-}" ] || continue
            case ${allowed[$name]} in *",$folder,"*) ;; *)
                echo "$rel:$line: includes $included, but $name/ may include only from ${allow//,/, }" >&2
                failed=1 ;;
            esac
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
                 sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
    done

    # Undefined in this library, defined (strongly) in one it does not link.
    undefined=$(comm -23 <("$nm" -g --undefined-only --format=posix "$path" 2>/dev/null | awk '{print $1}' | sort -u) \
                         <(echo "${defined[$name]}"))
    for other in "${!lib[@]}"; do
        case ${allowed[$name]} in *",$other,"*) continue ;; esac
        wrong=$(comm -12 <(echo "$undefined") <(echo "${defined[$other]}"))
        [ -n "$wrong" ] || continue
        echo "$name/ uses what $other/ defines, but $name links only ${allow//,/, }:" >&2
        echo "$wrong" | c++filt | sed 's/^/    /' >&2
        failed=1
    done
done
exit $failed
