#include "toolkit/ToolkitLabels.h"

namespace toolkit {

const ToolkitLabel kToolkitLabels[] = {
    {"save", "Guardar", "Save", "Salvar", "บันทึก"},
    {"load", "Cargar", "Load", "Carregar", "โหลด"},
    {"restart", "Reiniciar", "Restart", "Reiniciar", "เริ่มใหม่"},
    {"options", "Opciones", "Options", "Opções", "ตั้งค่า"},
    {"history", "Historial", "History", "Histórico", "ประวัติ"},
    {"close", "Cerrar", "Close", "Fechar", "กลับ"},
    {"text_speed", "Velocidad del texto", "Text speed", "Velocidade do texto", "ความเร็วข้อความ"},
    {"auto", "Avance automático", "Auto-advance", "Avanço automático", "เล่นอัตโนมัติ"},
    {"delay", "Espera", "Delay", "Espera", "หน่วงเวลา"},
    {"skip", "Saltar", "Skip", "Pular", "ข้าม"},
    {"skip_off", "No", "Off", "Não", "ปิด"},
    {"skip_read", "Lo leído", "Read lines", "Lidas", "ที่อ่านแล้ว"},
    {"skip_all", "Todo", "All", "Tudo", "ทั้งหมด"},
    {"on", "Sí", "On", "Sim", "เปิด"},
    {"off", "No", "Off", "Não", "ปิด"},
    {"instant", "Al instante", "Instant", "Instantâneo", "ทันที"},
    {"saved", "Partida guardada", "Game saved", "Jogo salvo", "บันทึกเกมแล้ว"},
    {"no_save", "No hay partida guardada", "No saved game", "Nenhum jogo salvo", "ไม่มีเกมที่บันทึกไว้"},
    {"loaded", "Partida cargada", "Game loaded", "Jogo carregado", "โหลดเกมแล้ว"},
    {"older", "Antes", "Earlier", "Antes", "ก่อนหน้า"},
    {"newer", "Después", "Later", "Depois", "ถัดไป"},
    {"history_empty", "Todavía no hay nada.", "Nothing yet.", "Ainda não há nada.", "ยังไม่มีอะไร"},
};

const int kToolkitLabelCount = static_cast<int>(sizeof kToolkitLabels / sizeof kToolkitLabels[0]);

}  // namespace toolkit
