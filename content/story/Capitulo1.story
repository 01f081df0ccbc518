// Capítulo 1: El faro. The band loses its room, finds the lighthouse and gets a name.
@flowchart c1
@start Inicio
@character Adriana color=#6C1D13 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#1B3B61 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#15412D portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#4B296E portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Bruno color=#64252E portraits=neutral,happy,sad,angry,surprised art=story/art/characters/bruno
@character Faustino name="Don Faustino" color=#483626 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@var PlayerName = ""
@var global BandName = ""
@var global Instrument = ""
@var global FestivalSlot = false
@var global Believer = false
@var global Teamwork = false
@var Tantrum = false
@var Laughs = 0
@var lang = ""

== Inicio
$PlayerName = call ChapterManager.GetUserName
// Saves of earlier builds count the commands from the top: this call stays so that they still load.
$lang = call ChapterManager.GetLanguajeCode
@active Backgrounds/Bg-Aula true
@music story/audio/music/verano.ogg fade=1
@ambience story/audio/ambience/instituto.ogg
: Último día de clase en el instituto de Velbrin. Por la ventana de la sala de música entra olor a mar.   #c1.001
: Llevas dos semanas aquí, {$PlayerName}, y aún te pierdes por los pasillos.   #c1.002
: Hoy te ha guiado el sonido de un piano desafinado.   #c1.003
@show Adriana happy at=center
@Say character=Adriana: ¡Por fin te encuentro! Tú eres {$PlayerName}, ¿verdad? Me han dicho que tocas.   #c1.004
@Say character=Adriana: Soy Adriana. Canto en una banda... bueno, en lo que queda de una banda.   #c1.005
@show Lucia neutral at=left
@Say character=Lucia: Lo que queda somos tres y medio. Tomi cuenta como medio cuando algo le da miedo.   #c1.006
@show Tomi surprised at=right
@Say character=Tomi: ¡Oye! A mí solo me dan miedo las cosas que dan miedo de verdad.   #c1.007
@show Lucia happy at=left fade=0
@Say character=Lucia: O sea, todas.   #c1.008
@Say character=Adriana: Falta Mateo, nuestro guitarrista. Llega tarde a todo menos a los solos.   #c1.009
: Se abre la puerta de golpe. Un chico rubio con chaqueta de cuero entra como si la sala fuera suya.   #c1.010
@hide Tomi
@show Bruno happy at=right
@music story/audio/music/tension.ogg fade=1
@Say character=Bruno: Buenas, Adri. Venía a medir la sala. El director nos la ha dado para todo el verano.   #c1.011
@show Adriana surprised at=center fade=0
@Say character=Adriana: ¿Cómo que os la ha dado? ¡Aquí ensayamos desde primero!   #c1.012
@Say character=Bruno: Los Tiburones vamos a tocar en el Festival de la Marea. Necesitamos un sitio serio.   #c1.013
@Say character=Bruno: Podéis quedaros el cuarto de la limpieza. Cabe una pandereta, si la ponéis de canto.   #c1.014
@show Lucia angry at=left fade=0
@Say character=Lucia: Qué generoso. Casi lloro.   #c1.015
? ¿Qué haces tú?   #c1.016
  * Montar un berrinche de campeonato.   #c1.017
      $Tantrum = true
      call ChapterManager.UnlockArchivement CgkIwgENZCDkNRXoZV
      : Das una patada al atril, lanzas las partituras al aire y gritas que aquello es una injusticia cósmica.   #c1.018
      @show Bruno surprised at=right fade=0
      @Say character=Bruno: Vale, vale... Relájate. Es solo una sala.   #c1.019
      @show Lucia happy at=left fade=0
      @Say character=Lucia: Me encanta. Repítelo cuando venga el director, que quiero grabarlo.   #c1.020
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Dos semanas en Velbrin y ya defiendes nuestra sala. Me caes bien.   #c1.021
  * Encogerte de hombros: ya encontraréis otra.   #c1.022
      : Te encoges de hombros. Pelearse el último día de clase no parece buena idea.   #c1.023
      @Say character=Bruno: Eso es actitud. Por fin alguien con cabeza.   #c1.024
      @show Adriana angry at=center fade=0
      @Say character=Adriana: Por fin alguien que se rinde a la primera, querrás decir.   #c1.025
  * Desearle suerte a Bruno, aunque duela.   #c1.026
      : Le tiendes la mano a Bruno y le deseas suerte en el festival.   #c1.027
      @Say character=Bruno: Ah... gracias. No me lo esperaba.   #c1.028
      @Say character=Bruno: Suerte a vosotros también. La vais a necesitar.   #c1.029
      @Say character=Lucia: Qué elegancia. Y qué rabia me da.   #c1.030
@hide Bruno
@music story/audio/music/verano.ogg fade=2
: Bruno se marcha silbando. Adriana se deja caer sobre la tapa del piano.   #c1.031
@show Adriana sad at=center
@Say character=Adriana: Tres semanas para el festival y sin sala. Sin batería. Sin segunda guitarra.   #c1.032
@Say character=Adriana: Y Mateo se ha ido a casa sin decir nada. Cuando se enfada, desaparece.   #c1.033
? Adriana (sad): Dime algo que me anime, anda.   #c1.034
  * Bromear: «Ensayemos en el cuarto de las fregonas.»   #c1.035
      $Laughs += 1
      call ChapterManager.UnlockArchivement CgkItwrXNzyEPdsszu
      @show Adriana happy at=center fade=0
      @Say character=Adriana: ¡Ja! «Concierto para fregona y pandereta». Lo llenaríamos.   #c1.036
      @Say character=Lucia: Yo vendo las entradas. Dos euros, o una escoba.   #c1.037
      @Say character=Adriana: Vale, ya me siento mejor. Un poco. Como un treinta por ciento.   #c1.038
  * Decirle la verdad: «Todo va a salir bien.»   #c1.039
      @Say character=Adriana: Eso dice mi madre justo antes de que todo salga fatal.   #c1.040
      @Say character=Adriana: Pero gracias. Se nota que lo dices en serio.   #c1.041
-> Instrumento

== Instrumento
@Say character=Adriana: Bueno, vamos a lo importante. Lucía dice que has traído un estuche enorme al instituto.   #c1.042
? Adriana: ¿Qué tocas tú?   #c1.043
  * La guitarra eléctrica.   #c1.044
      $Instrument = "guitar"
      call ChapterManager.UnlockArchivement CgkIFMLcahwfjHaESK
      @Say character=Adriana: ¡Una segunda guitarra! Mateo y tú podéis hacer duelos como en los ochenta.   #c1.045
      @Say character=Lucia: A Mateo no le va a hacer tanta gracia. Siempre ha sido «el guitarrista».   #c1.046
      @Say character=Adriana: Mateo tendrá que aprender a compartir. Ya es mayorcito.   #c1.047
  * La batería.   #c1.048
      $Instrument = "drums"
      call ChapterManager.UnlockArchivement CgkIPiNecEuIwAvVzQ
      @show Adriana surprised at=center fade=0
      @Say character=Adriana: ¿La batería? ¡Es justo lo que nos falta desde que se fue Paco!   #c1.049
      @Say character=Lucia: Por fin alguien que no acelere en los estribillos. Paco tocaba como si le persiguieran.   #c1.050
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Y la batería de Paco sigue en el trastero de mi tío. Es tuya.   #c1.051
  * [once] Preguntar qué les falta más.   #c1.052
      @Say character=Lucia: Batería, sin duda. Llevamos un mes ensayando con una caja de galletas.   #c1.053
      @Say character=Lucia: Pero una buena guitarra tampoco sobra. Mateo no puede hacer dos cosas a la vez.   #c1.054
      -> Instrumento
-> Carretera

== Carretera
@active Backgrounds/Bg-Aula false
@active Backgrounds/Bg-Carretera true
call Backgrounds/Bg-Carretera:Scroll.PersonajeEmpiezaACorrer
@hide Lucia
@ambience story/audio/ambience/viento.ogg
: Al salir, Adriana te sube al sillín de atrás de su bici. Lucía y Tomi os siguen pedaleando.   #c1.055
: La carretera de la costa baja entre pinos hacia el paseo. El mar brilla a la izquierda.   #c1.056
@Say character=Adriana: ¡Agárrate! ¡En esta curva siempre pierdo a alguien!   #c1.057
: El viento te llena la boca de sal. Por un momento, Velbrin parece un pueblo donde todo es posible.   #c1.058
call Backgrounds/Bg-Carretera:Scroll.PersonajeHaMuerto
@active Backgrounds/Bg-Carretera false
@active Backgrounds/Bg-Paseo true
-> Paseo

== Paseo
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Al atardecer llegáis al paseo marítimo. El faro viejo se recorta contra el cielo naranja.   #c1.059
@show Tomi neutral at=right
@show Lucia neutral at=left
@Say character=Tomi: Tengo hambre. Siempre que estoy triste tengo hambre.   #c1.060
@Say character=Lucia: Tú siempre tienes hambre, Tomi. Estés como estés.   #c1.061
@sound story/audio/sfx/telefono.ogg
@active World/Prop-telefono true
: Tu móvil vibra en el bolsillo. Número desconocido.   #c1.062
@Say character=Lucia: ¿No lo coges? Puede ser importante. O alguien que vende seguros.   #c1.063
? ¿Contestas?   #c1.064
  * Contestar la llamada.   #c1.065
      $FestivalSlot = true
      call ChapterManager.UnlockArchivement CgkIvXHYdaKQnyFiaq
      : Una voz cansada pregunta por «la banda de Adriana». Es Rosa, la organizadora del festival.   #c1.066
      : Un grupo se ha caído del cartel. Queda un hueco el sábado por la tarde, si lo queréis.   #c1.067
      @show Adriana surprised at=center fade=0
      @Say character=Adriana: ¿¡Qué!? ¡Dile que sí! ¡Dile que sí cien veces!   #c1.068
      : Dices que sí. Una sola vez, con la voz un poco temblorosa.   #c1.069
      @show Tomi happy at=right fade=0
      @Say character=Tomi: ¡Vamos a tocar en el festival! ¡En el muelle! ¡Con luces y todo!   #c1.070
      @Say character=Lucia: Con luces, sí. Y sin sala donde ensayar. Detallitos.   #c1.071
  * Ignorarla. Un número desconocido nunca trae nada bueno.   #c1.072
      $FestivalSlot = false
      call ChapterManager.UnlockArchivement CgkIXGhGbmutEqhdMo
      : Dejas que vibre hasta que se cansa. Nadie deja mensaje.   #c1.073
      @Say character=Lucia: Sabia decisión. La última vez que contesté uno, acabé apuntada a yoga.   #c1.074
      @show Adriana sad at=center fade=0
      @Say character=Adriana: Hablando de cosas serias: sin inscripción, habrá que pasar la audición.   #c1.075
      @Say character=Adriana: Es dentro de una semana, en el muelle. Y los Tiburones también se presentan.   #c1.076
@active World/Prop-telefono false
@Say character=Tomi: Pues yo sé dónde podemos ensayar. Pero no os va a gustar.   #c1.077
: Tomi señala el faro con la barbilla, como si tuviera miedo de que el faro le viera señalar.   #c1.078
@Say character=Tomi: El faro viejo. Está vacío desde hace años. Don Faustino, el farero, todavía tiene la llave.   #c1.079
@Say character=Lucia: El faro donde dicen que suena un piano por las noches.   #c1.080
@show Tomi surprised at=right fade=0
@Say character=Tomi: No lo dicen. Suena. Mi primo lo oyó. Y el perro de mi primo también.   #c1.081
-> Fantasmas

== Fantasmas
? Tomi: {$PlayerName}, tú... ¿crees en fantasmas?   #c1.082
  * Sí. Hay cosas que no se explican.   #c1.083
      $Believer = true
      call ChapterManager.UnlockArchivement CgkIEmfRqqxyDDtGjX
      @show Tomi happy at=right fade=0
      @Say character=Tomi: ¡Por fin alguien con sentido común en esta banda!   #c1.084
      @Say character=Lucia: Sentido común. Ha dicho sentido común.   #c1.085
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Pues si hay fantasma, que nos haga los coros.   #c1.086
  * No. Seguro que es el viento.   #c1.087
      $Believer = false
      call ChapterManager.UnlockArchivement CgkIpNJJHrbtyOJyDc
      @show Tomi sad at=right fade=0
      @Say character=Tomi: Eso es justo lo que dice la gente antes de que le pase algo.   #c1.088
      @show Lucia happy at=left fade=0
      @Say character=Lucia: Y lo que dice la gente que luego duerme tranquila.   #c1.089
  * [once] «¿Qué se supone que pasa allí?»   #c1.090
      @Say character=Tomi: La mujer del farero tocaba el piano arriba, en la sala redonda. Se llamaba Marina.   #c1.091
      @Say character=Tomi: Desde que ella murió, algunas noches el piano sigue tocando. Siempre la misma canción.   #c1.092
      @Say character=Lucia: Y siempre cuando Tomi está cerca para gritar.   #c1.093
      -> Fantasmas
-> FaroFuera

== FaroFuera
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-Faro true
@music story/audio/music/misterio.ogg fade=2
@ambience story/audio/ambience/viento.ogg
@hide Tomi
: La puerta del faro está pintada de azul, pero el salitre se ha comido la mitad del color.   #c1.094
: Antes de que llaméis, se abre sola. Bueno, no sola: detrás hay un hombre con gorra de capitán.   #c1.095
@show Faustino angry at=right
@Say character=Faustino: ¿Qué se os ha perdido en mi faro?   #c1.096
@Say character=Adriana: Buenas tardes, Don Faustino. Buscamos un sitio para ensayar. Solo hasta el festival.   #c1.097
@Say character=Faustino: ¿Ensayar? ¿Ruido? ¿Aquí?   #c1.098
@Say character=Lucia: Ruido bonito. Con acordes.   #c1.099
? Adriana te da un codazo. Te toca convencerle.   #c1.100
  * «Le daremos un concierto para usted solo.»   #c1.101
      @show Faustino sad at=right fade=0
      @Say character=Faustino: Un concierto... Hace muchos años que no suena música aquí dentro.   #c1.102
      @Say character=Faustino: Bueno. Música de verdad, ¿eh? Nada de gritos.   #c1.103
  * «Limpiaremos el faro de arriba abajo.»   #c1.104
      @Say character=Faustino: El almacén lleva diez años sin ver una escoba. Trato hecho, y que conste.   #c1.105
  * «Si no nos deja, Tomi llorará.»   #c1.106
      @show Tomi sad at=left
      @Say character=Tomi: Lloraría, es verdad. Lloro muy bien.   #c1.107
      @show Faustino happy at=right fade=0
      @Say character=Faustino: ... Hacía tiempo que nadie me hacía reír. Pasad, anda.   #c1.108
      @hide Tomi
@Say character=Faustino: Una condición. La sala de arriba no se toca. Ni el piano. Abajo, en el almacén, lo que queráis.   #c1.109
@Say character=Faustino: Y a las doce, todos fuera. El faro de noche no es sitio para críos.   #c1.110
@hide Faustino
@show Mateo neutral at=right
: Cuando Don Faustino entra, aparece Mateo por el camino, con la guitarra a la espalda.   #c1.111
@Say character=Mateo: Adriana me ha mandado once mensajes. Once. ¿Se ha muerto alguien?   #c1.112
@Say character=Adriana: ¡Tenemos sala! Y tenemos a {$PlayerName}.   #c1.113
if $Instrument == "guitar"
  @show Mateo angry at=right fade=0
  @Say character=Mateo: ¿Otra guitarra? Ya. Qué bien.   #c1.114
  : Mateo te mira la funda de la guitarra como quien mira a alguien que se le ha colado en la fila.   #c1.115
else
  @show Mateo happy at=right fade=0
  @Say character=Mateo: ¿Batería? Por fin. Con Paco nunca sabía si íbamos a acabar juntos la canción.   #c1.116
  : Mateo te choca el puño. Tiene las manos llenas de callos de tanto tocar.   #c1.117
-> Escalera

== Escalera
@active Backgrounds/Bg-Faro false
@active Backgrounds/Bg-Almacen true
@music story/audio/music/verano.ogg fade=2
@ambience stop fade=1
: El almacén está al final de una escalera de caracol de ochenta escalones. Hay que subirlo todo.   #c1.118
: El amplificador, la batería de Paco, los teclados de Tomi y cuatro cajas de cables enredados.   #c1.119
? ¿Cómo lo subís?   #c1.120
  * Todos juntos, en cadena, como un equipo.   #c1.121
      $Teamwork = true
      call ChapterManager.UnlockArchivement CgkINBnQNxqsHJxvkk
      : Os colocáis en fila por la escalera y os pasáis las cajas de mano en mano.   #c1.122
      : Tomi canta para marcar el ritmo. Lucía le corrige el ritmo. Mateo, por una vez, se ríe.   #c1.123
      @Say character=Lucia: Mirad, si hasta parecemos una banda.   #c1.124
      @Say character=Adriana: Somos una banda. Solo nos faltaba demostrarlo.   #c1.125
  * Cada uno con lo suyo. Así acabáis antes.   #c1.126
      $Teamwork = false
      : Cada uno carga con lo suyo. En la curva de la escalera se oye un golpe sordo.   #c1.127
      @sound story/audio/sfx/golpe.ogg
      Tomi (surprised): ¡El amplificador! ¡Ha rodado escaleras abajo hasta la arena!   #c1.128
      @show Lucia angry at=left fade=0
      @Say character=Lucia: Genial. Ahora tiene arena dentro. Va a sonar a playa.   #c1.129
      @Say character=Mateo: Funciona... más o menos. Hace un ruidito raro, pero funciona.   #c1.130
-> Ensayo

== Ensayo
@music story/audio/music/ensayo.ogg fade=1
: Encendéis los equipos. El almacén redondo devuelve cada nota como una concha gigante.   #c1.131
if $Instrument == "guitar"
  : Enchufas la guitarra. El primer acorde suena tan fuerte que una gaviota sale volando de la ventana.   #c1.132
  @show Mateo surprised at=right fade=0
  @Say character=Mateo: Vale... tocas bien. Tocas bastante bien.   #c1.133
  @Say character=Mateo: Pero el solo del final es mío. Que quede claro.   #c1.134
else
  : Te sientas a la batería de Paco. Ajustas el taburete, cuentas hasta cuatro y el faro entero retumba.   #c1.135
  @show Mateo happy at=right fade=0
  @Say character=Mateo: ¡Eso es un pulso! Ahora sí que parece que tenemos corazón.   #c1.136
@Say character=Adriana: ¡Eso es! ¡Eso es lo que necesitábamos!   #c1.137
@show Lucia happy at=left
@Say character=Lucia: Suena bien. Suena tan bien que da rabia no tener nombre.   #c1.138
@Say character=Adriana: Es verdad... Nos llamábamos «Paco y los demás». Y Paco ya no está.   #c1.139
@show Tomi neutral at=left
@Say character=Tomi: Yo propuse «Los Espectros del Faro». Nadie me votó.   #c1.140
@Say character=Lucia: Te votaste tú. Dos veces.   #c1.141
: Adriana te mira de arriba abajo, con la cabeza ladeada.   #c1.142
@hide Lucia fade=0
@hide Tomi fade=0
@hide Mateo fade=0
@hide Adriana fade=0
// The figure turns with a drag over it; a tap goes on. It steps aside for the choices, which lie over the middle.
@active World/PlayerFigure true
@active Turn true
Adriana (happy): Date la vuelta, {$PlayerName}. A ver si tienes pinta de portada de disco.   #c1.143
: Arrastra para girarte. Cuando acabes, toca la pantalla.   #c1.144
@active Turn false
@trigger World/PlayerFigure Aside
? Adriana: ¿Y bien? ¿Qué pose eliges?   #c1.212
  * Posar como una estrella de rock.   #c1.145
      Adriana (happy): ¡Perfecto! Ese pelo queda genial con los focos.   #c1.146
  * Posar con cara de misterio.   #c1.147
      Lucia (happy): Parece que acabas de ver al fantasma del faro.   #c1.148
@active World/PlayerFigure false
@show Adriana happy at=center
@show Lucia happy at=left
@show Mateo neutral at=right
@Say character=Adriana: Tú eres la voz nueva, así que tú nos bautizas. ¿Cómo se llama esta banda?   #c1.149
call AskBandName
@show Adriana surprised at=center fade=0
@Say character=Adriana: «{$BandName}»...   #c1.150
@Say character=Lucia: «{$BandName}». Suena a cartel de festival.   #c1.151
Tomi (sad): Suena mejor que Los Espectros del Faro. Lo reconozco con dolor.   #c1.152
@Say character=Mateo: A mí me vale. Mientras no lleve la palabra «amor».   #c1.153
@show Adriana happy at=center fade=0
@Say character=Adriana: ¡Pues decidido! A partir de hoy somos {$BandName}.   #c1.154
-> Descanso

== Descanso
: Tocáis tres canciones seguidas. A la cuarta, Tomi se equivoca de acorde y nadie se da cuenta menos Lucía.   #c1.155
@Say character=Lucia: Tomi, eso era un do. Tú has tocado algo que no existe.   #c1.156
Tomi: Era un do experimental.   #c1.157
: Paráis a descansar sentados en las cajas. Por la ventana se ve el pueblo encendiéndose, farola a farola.   #c1.158
@Say character=Mateo: ¿Por qué te mudaste a Velbrin, {$PlayerName}? Aquí no viene nadie. Solo se va la gente.   #c1.159
? ¿Qué le cuentas?   #c1.160
  * La verdad: tu familia buscaba un sitio tranquilo, cerca del mar.   #c1.161
      @Say character=Mateo: Tranquilo es. Demasiado. Por eso hacemos ruido.   #c1.162
      @show Adriana sad at=center fade=0
      @Say character=Adriana: A mí me gusta Velbrin. No sé qué haría lejos de aquí.   #c1.163
      : Lo dice mirando al suelo. Lucía y Mateo se miran un segundo, pero nadie pregunta.   #c1.164
  * Una mentira épica: huyes de una banda rival de la capital.   #c1.165
      $Laughs += 1
      Tomi (surprised): ¿En serio? ¿Te persiguen?   #c1.166
      @Say character=Lucia: Tomi, por favor.   #c1.167
      @show Mateo happy at=right fade=0
      @Say character=Mateo: Vale, esa me ha gustado. Puedes quedarte.   #c1.168
@Say character=Adriana: Bueno. Una más y nos vamos, que Don Faustino tiene cara de contar los minutos.   #c1.169
-> Piano

== Piano
@music stop fade=1
@ambience story/audio/ambience/viento.ogg
@sound story/audio/sfx/piano.ogg
: Entonces, desde arriba, suena una nota de piano. Una sola, larga. Después, otra.   #c1.170
Tomi (surprised): ¿Lo habéis oído? ¡Decidme que lo habéis oído!   #c1.171
if $Believer
  : Se te eriza la piel. Lo sabías: en este faro hay alguien más.   #c1.172
  Tomi: Tú me crees, ¿verdad? Dime que me crees.   #c1.173
else
  : Es el viento, te repites. El viento, que toca el piano. Claro que sí.   #c1.174
  @Say character=Lucia: El viento toca muy bien, por lo visto. Mejor que Tomi.   #c1.175
@show Adriana surprised at=center fade=0
@Say character=Adriana: Es... una melodía. Alguien está tocando una canción.   #c1.176
@Say character=Mateo: Arriba no hay nadie. Don Faustino está abajo, lo he visto entrar en su cuarto.   #c1.177
@sound story/audio/sfx/piano.ogg
: La melodía sigue, lenta, triste, como una nana que alguien no termina nunca.   #c1.178
@show Faustino angry at=right
@Say character=Faustino: ¡Son las doce! ¡Fuera de mi faro! ¡Y ni se os ocurra subir!   #c1.179
: Bajáis la escalera a trompicones. Al salir, miras hacia arriba.   #c1.180
: La ventana de la sala redonda está a oscuras. Y el piano, por fin, se calla.   #c1.181
if $Tantrum
  @Say character=Lucia: Hoy has tenido un berrinche y un fantasma. Vaya primer día, {$PlayerName}.   #c1.182
if $FestivalSlot
  -> FinalMuelle
-> FinalAudicion

== FinalMuelle
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-MuelleNoche true
@hide Faustino
@hide Tomi
@hide Lucia
@hide Mateo
@music story/audio/music/ternura.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Adriana te acompaña hasta el final del muelle. Allí montarán el escenario dentro de tres semanas.   #c1.183
@show Adriana happy at=center fade=0
@Say character=Adriana: Imagínatelo: luces, gente, el mar detrás. Y nosotros, {$BandName}, en el cartel.   #c1.184
@Say character=Adriana: Esta mañana creía que se había acabado todo. Y mira.   #c1.185
if $Laughs > 0
  @Say character=Adriana: Y todo empezó con un concierto para fregona. Nunca lo olvidaré.   #c1.186
@show Adriana sad at=center fade=0
@Say character=Adriana: Oye... gracias por coger aquella llamada. Si no, ahora estaríamos llorando en el paseo.   #c1.187
? Adriana: ¿Tú qué crees que era, lo del piano?   #c1.188
  * «Era Marina. Quería escucharnos.»   #c1.189
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Entonces tendremos que tocar muy bien. No quiero decepcionar a un fantasma.   #c1.190
  * «Algún vecino con ganas de asustarnos.»   #c1.191
      @Say character=Adriana: Puede. Aunque ningún vecino toca así de bonito.   #c1.192
  * «No lo sé. Pero quiero averiguarlo.»   #c1.193
      @show Adriana surprised at=center fade=0
      @Say character=Adriana: Yo también. Pero no se lo digas a Tomi, que no dormirá en un mes.   #c1.194
@Say character=Adriana: Mañana a las cinco en el faro. No llegues tarde, que Mateo ya llega tarde por los dos.   #c1.195
: Habláis hasta que la marea sube y os moja los pies. En el faro, la ventana de arriba sigue a oscuras.   #c1.196
: Final: «Un sitio en el muelle».   #c1.197
-> Fin

== FinalAudicion
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Paseo true
@hide Faustino
@hide Mateo
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Os sentáis en el muro del paseo a comer pipas. Nadie tiene ganas de irse a casa.   #c1.198
Lucia: Resumen del día: tenemos nombre, tenemos sala encantada y no tenemos sitio en el festival.   #c1.199
Tomi: Tenemos audición. Es casi lo mismo.   #c1.200
Lucia: Es lo contrario de lo mismo, Tomi.   #c1.201
@show Adriana neutral at=center
@Say character=Adriana: Pues la ganaremos. Los Tiburones tienen sala; nosotros tenemos fantasma.   #c1.202
if $Believer
  Tomi (happy): Y a {$PlayerName}, que cree en él. Eso da suerte.   #c1.203
else
  Tomi: Y a {$PlayerName}, que no cree en él. Eso seguro que le enfada.   #c1.204
@show Adriana happy at=center fade=0
@Say character=Adriana: Dentro de una semana subimos a ese escenario y decimos «somos {$BandName}». Como sea.   #c1.205
Lucia: Me encanta cuando dice «como sea». Siempre acaba en un lío.   #c1.206
Tomi: ¿Y si en la audición suena el piano fantasma? Ganaríamos seguro.   #c1.207
Lucia: O nos descalificarían por traer a un muerto sin inscribir.   #c1.208
: Te ríes con ellos. Hace dos semanas no conocías a nadie en Velbrin. Ahora tienes una banda.   #c1.209
@Say character=Adriana: Mañana a las cinco, en el faro. Y si suena el teléfono, {$PlayerName}, lo coges.   #c1.210
: Final: «La audición».   #c1.211
-> Fin

== Fin
call ChapterManager.UnlockArchivement CgkIZRfpSHSUcltYmw
@music story/audio/music/verano.ogg fade=2
@active Canvas/EndPanel true

== AskBandName
@Set Variable From Input Variable=$BandName Label="El nombre de la banda" Placeholder="Los Faros"   #c1.213
