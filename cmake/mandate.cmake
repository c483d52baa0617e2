# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a manual page with the date of its .TH line set to the release's date, so that the
# pages written by hand and those help2man makes carry one date.
#   cmake -DIN=page -DOUT=page -DDATE="March 2024" -P mandate.cmake
file(READ ${IN} page)
string(REGEX REPLACE "(\n|^)(\\.TH +[^ ]+ +\"?[0-9]\"? +)\"[^\"]*\"" "\\1\\2\"${DATE}\"" page
       "${page}")
file(WRITE ${OUT} "${page}")
