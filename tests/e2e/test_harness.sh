# The harness itself, so that a failure elsewhere points at Selvane and not at the tools: the recorder is
# the browser and keeps every argument exactly, the registry reads back exactly, notepad's selection and the
# clipboard can be read.
. "$(dirname "$0")/lib.sh"

text='a b&c#d — Größe'
wine_run start "https://example.org/?q=$text"
recorder_wait_exact "argc=1 https://example.org/?q=$text"

reg_set_sz "$PRODUCT_KEY\\Harness" Text "$text \"quoted\" \\"
reg_set_dword "$PRODUCT_KEY\\Harness" Minus 4294967295
expect_reg "$PRODUCT_KEY\\Harness" Text "sz:$text \"quoted\" \\"
expect_reg "$PRODUCT_KEY\\Harness" Minus dword:-1
expect_reg "$PRODUCT_KEY\\Harness" Absent '<missing>'

notepad_start "$text"
expect_eq "$(notepad_selection)" "$text" "notepad's selection"
echo "harness: all checks passed"
