#!/bin/sh
# Installs, with apt-get, the packages of the tools that the build and the
# tests need and that this machine lacks. Nothing happens when all are
# there. Runs without a terminal (CI); needs root for an install.
set -e
missing=""
need() {  # need COMMAND PACKAGE
    command -v "$1" >/dev/null 2>&1 || missing="$missing $2"
}
need cmake cmake
need g++ g++
need clang++ clang
need make make
need tmux tmux
need groff groff-base
need man man-db
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need script bsdutils
need prlimit util-linux
[ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
[ -n "$missing" ] || exit 0
echo "installing:$missing"
if [ "$(id -u)" != 0 ]; then
    echo "not root: run  sudo apt-get install -y$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends $missing </dev/null
