-- A writer's session in Neovim with velbrin's language server: open a story with a broken line, receive its
-- diagnostic, and jump from a "-> Block" to the block's heading. Exits 0 when all of it happened.
local velbrin, story = os.getenv('VELBRIN'), os.getenv('STORY')

local function fail(message)
  io.stderr:write('neovim session: ' .. message .. '\n')
  vim.cmd('cquit 1')
end

vim.cmd('edit ' .. vim.fn.fnameescape(story))
local buffer = vim.api.nvim_get_current_buf()
local client = vim.lsp.start_client({
  name = 'velbrin',
  cmd = { velbrin, 'lsp' },
  root_dir = vim.fn.fnamemodify(story, ':h'),
})
if not client then fail('the server did not start') end
vim.lsp.buf_attach_client(buffer, client)

if not vim.wait(20000, function() return #vim.diagnostic.get(buffer) > 0 end, 50) then
  fail('no diagnostics arrived')
end
local d = vim.diagnostic.get(buffer)[1]
local want = 'jump to a missing block "Nowhere"'
if d.lnum ~= 5 or d.col ~= 3 or d.message ~= want or d.severity ~= vim.diagnostic.severity.ERROR then
  fail(string.format('diagnostic at %d:%d "%s", expected 5:3 "%s"', d.lnum, d.col, d.message, want))
end

-- "-> Later" is line 4; its block's heading "== Later" is line 5.
vim.api.nvim_win_set_cursor(0, { 4, 4 })
vim.lsp.buf.definition()
if not vim.wait(20000, function() return vim.api.nvim_win_get_cursor(0)[1] == 5 end, 50) then
  fail('the jump to the block did not land on its heading, the cursor is on line ' ..
       vim.api.nvim_win_get_cursor(0)[1])
end
local column = vim.api.nvim_win_get_cursor(0)[2]
if column ~= 3 then fail('the jump landed on column ' .. column .. ', not on the block name') end

vim.lsp.stop_client(client)
vim.cmd('qa!')
