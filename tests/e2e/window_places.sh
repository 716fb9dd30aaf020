# Where the controls of the main window stand, as the harness aims at them: one row per control, written
# here by hand and read by every script that presses, clicks or crops the window (the e2e tests, the 32-bit
# smoke test, scripts/measure). Sourced by lib.sh; it needs nothing else, so a script that is no e2e test
# can source it alone.
#
# Places are those after the layout step, in the wide window with the default settings: Panel1 440 high,
# GroupBox3 at (3, 427). A control that shows only in another's place stands at that place: an alternative
# row such as "Mix Search" (GroupBox27) where its ">" button shows it, every translation set at the top left
# of GroupBox3 where its "Translation to" button shows it.
#
# A control's place in the window is the sum of its Left/Top and those of its parents, plus the client
# offset of each group box on the way: 2 to the right, and below its caption 6/5 of its font's height + 1
# (the widget layer's rule; a group box's font height in effect is its last column).
#
# name        kind    parent      left  top width height font
WINDOW_PLACES=$(cat <<'EOF'
GroupBox1     group   Form1        315    0   346  117   16
GroupBox2     group   GroupBox1      4    2    98   72   11
Button5       button  GroupBox2      4    0    45   25
UpDown1       updown  GroupBox2     75    0    17   26
CheckBox1     check   GroupBox2      6   31    80   19
RadioButton1  radio   GroupBox1    119    2   157   19
RadioButton2  radio   GroupBox1    119   25   181   19
CheckBox2     check   GroupBox1    119   51    72   19
CheckBox5     check   GroupBox1    195   51    70   19
CheckBox3     check   GroupBox1      4   77   344   19
GroupBox3     group   Form1          3  427   984  725   19
GroupBox4     group   GroupBox3      0    0   294  166   19
Image84       picture GroupBox4      1    1    71   71
Image85       picture GroupBox4     73    1    71   71
Image86       picture GroupBox4    145    1    71   71
Image87       picture GroupBox4    218    1    71   71
Image88       picture GroupBox4      1   74    71   71
Image89       picture GroupBox4     73   74    71   71
Image90       picture GroupBox4    145   74    71   71
Image91       picture GroupBox4    218   74    71   71
GroupBox5     group   GroupBox3      0    0   294  166   19
Image100      picture GroupBox5      1    1    71   71
Image101      picture GroupBox5     73    1    71   71
Image102      picture GroupBox5    145    1    71   71
Image103      picture GroupBox5    218    1    71   71
Image104      picture GroupBox5      1   74    71   71
Image105      picture GroupBox5     73   74    71   71
Image106      picture GroupBox5    145   74    71   71
Image107      picture GroupBox5    218   74    71   71
GroupBox6     group   GroupBox3      0    0   294  166   19
Image92       picture GroupBox6      1    1    71   71
Image93       picture GroupBox6     73    1    71   71
Image94       picture GroupBox6    145    1    71   71
Image95       picture GroupBox6    218    1    71   71
Image96       picture GroupBox6      1   74    71   71
Image97       picture GroupBox6     73   74    71   71
Image98       picture GroupBox6    145   74    71   71
Image99       picture GroupBox6    218   74    71   71
GroupBox7     group   GroupBox3      0    0   294  166   19
Image108      picture GroupBox7      1    1    71   71
Image109      picture GroupBox7     73    1    71   71
Image110      picture GroupBox7    145    1    71   71
Image111      picture GroupBox7    218    1    71   71
Image112      picture GroupBox7      1   74    71   71
Image113      picture GroupBox7     73   74    71   71
Image114      picture GroupBox7    145   74    71   71
Image115      picture GroupBox7    218   74    71   71
GroupBox8     group   GroupBox3      0    0   294  166   19
Image116      picture GroupBox8      1    1    71   71
Image117      picture GroupBox8     73    1    71   71
Image118      picture GroupBox8    145    1    71   71
Image119      picture GroupBox8    218    1    71   71
Image120      picture GroupBox8      1   74    71   71
Image121      picture GroupBox8     73   74    71   71
Image122      picture GroupBox8    145   74    71   71
Image123      picture GroupBox8    218   74    71   71
GroupBox9     group   GroupBox3      0    0   294  166   19
Image124      picture GroupBox9      1    1    71   71
Image125      picture GroupBox9     73    1    71   71
Image126      picture GroupBox9    145    1    71   71
Image127      picture GroupBox9    218    1    71   71
Image128      picture GroupBox9      1   74    71   71
Image129      picture GroupBox9     73   74    71   71
Image130      picture GroupBox9    145   74    71   71
Image131      picture GroupBox9    218   74    71   71
GroupBox10    group   GroupBox3      0    0   294  166   19
Image132      picture GroupBox10     1    1    71   71
Image133      picture GroupBox10    73    1    71   71
Image134      picture GroupBox10   145    1    71   71
Image135      picture GroupBox10   218    1    71   71
Image136      picture GroupBox10     1   74    71   71
Image137      picture GroupBox10    73   74    71   71
Image138      picture GroupBox10   145   74    71   71
Image139      picture GroupBox10   218   74    71   71
GroupBox11    group   GroupBox3      0    0   300  171   19
Image140      picture GroupBox11     1    1    71   71
Image141      picture GroupBox11    73    1    71   71
Image142      picture GroupBox11   145    1    71   71
Image143      picture GroupBox11   218    1    71   71
Image144      picture GroupBox11     1   74    71   71
Image145      picture GroupBox11    73   74    71   71
Image146      picture GroupBox11   145   74    71   71
Image147      picture GroupBox11   218   74    71   71
GroupBox18    group   GroupBox3     14  166   264   48   11
RadioButton14 radio   GroupBox18     1   -4    60   19
RadioButton15 radio   GroupBox18    61   -4    70   19
RadioButton18 radio   GroupBox18   131   -4    64   19
Rusian        radio   GroupBox18   205   -4    57   19
RadioButton16 radio   GroupBox18     1   12    51   19
RadioButton17 radio   GroupBox18    61   12    58   19
RadioButton19 radio   GroupBox18   131   12    65   19
RadioButton20 radio   GroupBox18   205   12    51   19
Image168      picture GroupBox3    549   51    64   64
Image167      picture GroupBox3    134  316    64   64
GroupBox19    group   Form1        315  119   346  132   16
RadioButton21 radio   GroupBox19    11    2    37   23
RadioButton22 radio   GroupBox19    11   22    67   23
RadioButton23 radio   GroupBox19    11   42    60   23
RadioButton27 radio   GroupBox19    11   64    68   23
RadioButton24 radio   GroupBox19    11   85    94   23
CheckBox4     check   GroupBox19   118    2    84   23
RadioButton28 radio   GroupBox19   118   22    86   23
RadioButton29 radio   GroupBox19   118   42    79   23
RadioButton30 radio   GroupBox19   118   64   113   23
RadioButton32 radio   GroupBox19   249    2    53   23
RadioButton25 radio   GroupBox19   249   22    59   23
RadioButton34 radio   GroupBox19   249   42    55   23
RadioButton33 radio   GroupBox19   249   64    81   23
RadioButton31 radio   GroupBox19   249   85    84   23
Panel1        panel   Form1          6   25   305  440
GroupBox28    group   Panel1         0  376   298   60   11
Image190      picture GroupBox28     5    1    32   32
Image191      picture GroupBox28    41    1    32   32
Image192      picture GroupBox28    77    1    32   32
Image193      picture GroupBox28   113    1    32   32
Image194      picture GroupBox28   149    1    32   32
Image195      picture GroupBox28   185    1    32   32
Image196      picture GroupBox28   221    1    32   32
Image197      picture GroupBox28   257    1    32   32
GroupBox27    group   Panel1         0  315   298   60   11
Image182      picture GroupBox27     5    1    32   32
Image183      picture GroupBox27    41    1    32   32
Image184      picture GroupBox27    77    1    32   32
Image185      picture GroupBox27   113    1    32   32
Image186      picture GroupBox27   149    1    32   32
Image187      picture GroupBox27   185    1    32   32
Image188      picture GroupBox27   221    1    32   32
Image189      picture GroupBox27   257    1    32   32
GroupBox20    group   Panel1         0   71   298   60   11
Image2        picture GroupBox20     5    1    32   32
Image3        picture GroupBox20    41    1    32   32
Image4        picture GroupBox20    77    1    32   32
Image5        picture GroupBox20   113    1    32   32
Image7        picture GroupBox20   149    1    32   32
Image8        picture GroupBox20   185    1    32   32
Image9        picture GroupBox20   221    1    32   32
Image10       picture GroupBox20   257    1    32   32
GroupBox21    group   Panel1         0  132   298   60   11
Image149      picture GroupBox21     5    1    32   32
Image14       picture GroupBox21    41    1    32   32
Image15       picture GroupBox21    77    1    32   32
Image16       picture GroupBox21   113    1    32   32
Image17       picture GroupBox21   149    1    32   32
Image18       picture GroupBox21   185    1    32   32
Image19       picture GroupBox21   221    1    32   32
Image148      picture GroupBox21   257    1    32   32
GroupBox22    group   Panel1         0  193   150   60   11
Image20       picture GroupBox22     5    1    32   32
Image21       picture GroupBox22    41    1    32   32
Image156      picture GroupBox22    77    1    32   32
Image157      picture GroupBox22   113    1    32   32
GroupBox23    group   Panel1         0  254   298   60   11
Image150      picture GroupBox23     5    1    32   32
Image151      picture GroupBox23    41    1    32   32
Image152      picture GroupBox23    77    1    32   32
Image153      picture GroupBox23   113    1    32   32
Image154      picture GroupBox23   149    1    32   32
Image155      picture GroupBox23   185    1    32   32
Image158      picture GroupBox23   221    1    32   32
Image159      picture GroupBox23   257    1    32   32
GroupBox24    group   Panel1         0  315   298   60   11
Image13       picture GroupBox24     5    1    32   32
Image160      picture GroupBox24    41    1    32   32
Image161      picture GroupBox24    77    1    32   32
Image162      picture GroupBox24   113    1    32   32
Image163      picture GroupBox24   149    1    32   32
Image164      picture GroupBox24   185    1    32   32
Image165      picture GroupBox24   221    1    32   32
Image166      picture GroupBox24   257    1    32   32
GroupBox25    group   Panel1       150  193   148   61   11
Image169      picture GroupBox25     0    1    32   32
Image170      picture GroupBox25    36    1    32   32
Image171      picture GroupBox25    71    1    32   32
Image172      picture GroupBox25   106    1    32   32
GroupBox26    group   Panel1         0  376   298   60   11
Image173      picture GroupBox26     5    1    32   32
Image174      picture GroupBox26    41    1    32   32
Image175      picture GroupBox26    77    1    32   32
Image176      picture GroupBox26   113    1    32   32
Image177      picture GroupBox26   149    1    32   32
Image178      picture GroupBox26   185    1    32   32
Image179      picture GroupBox26   221    1    32   32
Image180      picture GroupBox26   257    1    32   32
Image1        picture Panel1         5    5    24   24
Image12       picture Panel1        37    5    24   24
Image22       picture Panel1        70    5    24   24
Image23       picture Panel1       109    3    32   32
Image26       picture Panel1       143    3    32   32
Image31       picture Panel1       188    3    32   32
Image11       picture Panel1       234    3    64   64
Image28       picture Panel1         0   37    32   32
Image29       picture Panel1        33   37    32   32
Image30       picture Panel1        66   37    32   32
Image24       picture Panel1       109   37    32   32
Image25       picture Panel1       143   37    32   32
Image27       picture Panel1       188   37    32   32
Button10      button  Panel1        -5  330    16   35
Button11      button  Panel1        -5  392    16   35
GroupBox17    group   Form1        315  254   346  109   16
Panel2        panel   GroupBox17    46    7   244   76
RadioButton3  radio   Panel2         1    0    37   20
RadioButton13 radio   Panel2        40    0    61   20
RadioButton4  radio   Panel2       101    0    74   20
RadioButton5  radio   Panel2       175    0    67   20
RadioButton6  radio   Panel2         1   23    70   20
RadioButton7  radio   Panel2        77   24    76   20
RadioButton8  radio   Panel2       163   25    76   20
RadioButton9  radio   Panel2         1   45    60   20
RadioButton10 radio   Panel2        77   45    66   20
RadioButton26 radio   Panel2       163   45    66   20
GroupBox29    group   Form1        315  365   346   46   16
RadioButton35 radio   GroupBox29     7    1    39   23
RadioButton36 radio   GroupBox29    52    1    57   23
RadioButton37 radio   GroupBox29   113    1    50   23
RadioButton38 radio   GroupBox29   169    1    48   23
RadioButton39 radio   GroupBox29   224    1    53   23
RadioButton40 radio   GroupBox29   283    1    53   23
Label5        label   Form1         42    0   230   22
EOF
)

# The Xvfb screen, as scripts/wine-env starts it.
SCREEN_W=1920 SCREEN_H=1080

declare -gA PLACE_KIND=() PLACE_PARENT=() PLACE_BOX=() PLACE_FONT=()
place_read_table() {
  local name kind parent left top width height font
  while read -r name kind parent left top width height font; do
    PLACE_KIND[$name]=$kind PLACE_PARENT[$name]=$parent PLACE_BOX[$name]="$left $top $width $height"
    PLACE_FONT[$name]=${font:-}
  done <<<"$WINDOW_PLACES"
}
place_read_table

place_known() { [ -n "${PLACE_KIND[$1]+set}" ] || { echo "no control $1 in tests/e2e/window_places.sh" >&2; return 1; }; }

# How far inside a group box $1 its children start: "DX DY" ("0 0" for any other control).
place_inset() {
  [ "$1" != Form1 ] || { echo "0 0"; return; }
  place_known "$1" || return 1
  if [ "${PLACE_KIND[$1]}" == group ]; then echo "2 $((PLACE_FONT[$1] * 6 / 5 + 1))"; else echo "0 0"; fi
}

# Where the children of $1 start, relative to the corner of $2 (default: the main window's client area).
place_origin() {
  local name=$1 upto=${2:-Form1} x=0 y=0 left top width height
  while [ "$name" != "$upto" ]; do
    [ "$name" != Form1 ] || { echo "$2 holds no $1" >&2; return 1; }
    place_known "$name" || return 1
    read -r left top width height <<<"${PLACE_BOX[$name]}"
    x=$((x + left)) y=$((y + top))
    name=${PLACE_PARENT[$name]}
  done
  # The insets of the group boxes from $1 up to $2, $2 included: its children start inside its frame.
  name=$1
  while :; do
    read -r left top < <(place_inset "$name")
    x=$((x + left)) y=$((y + top))
    [ "$name" != "$upto" ] && [ "$name" != Form1 ] || break
    name=${PLACE_PARENT[$name]}
  done
  echo "$x $y"
}

# The point to aim at on control $1, "X Y" in the main window's client area: the point ($2, $3) of the
# control when given; else the box of a radio button or check box; else the middle of the part that its
# parent does not clip (Button10 and Button11 stick out of Panel1 to the left).
place() { place_in Form1 "$@"; }

# The same, counted from the corner of the control $1 that holds it, for a window whose parts have moved
# (the icon-size toggles move Panel1): place_in ANCESTOR NAME [X Y].
place_in() {
  local upto=$1 name=$2 dx=${3:-} dy=${4:-} ox oy left top width height
  place_known "$name" || return 1
  read -r ox oy < <(place_origin "${PLACE_PARENT[$name]}" "$upto") || return 1
  read -r left top width height <<<"${PLACE_BOX[$name]}"
  if [ -n "$dx" ]; then
    echo "$((ox + left + dx)) $((oy + top + dy))"
  elif [[ ${PLACE_KIND[$name]} == radio || ${PLACE_KIND[$name]} == check ]]; then
    echo "$((ox + left + 7)) $((oy + top + height / 2))"
  else
    local x0=$((left > 0 ? left : 0)) y0=$((top > 0 ? top : 0))
    echo "$((ox + (x0 + left + width) / 2)) $((oy + (y0 + top + height) / 2))"
  fi
}

# The box of control $1 in the main window's client area: "W H X Y" (ImageMagick's order).
place_box() {
  local ox oy left top width height
  place_known "$1" || return 1
  read -r ox oy < <(place_origin "${PLACE_PARENT[$1]}") || return 1
  read -r left top width height <<<"${PLACE_BOX[$1]}"
  echo "$width $height $((ox + left)) $((oy + top))"
}
