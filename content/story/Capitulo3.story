// Capítulo 3: El concierto. The festival day, a secret, a dead amplifier, a night on the pier.
@flowchart c3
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
@var global Teamwork = false
@var global MateoInBand = true
@var global KnowsMarina = false
@var global CloseToAdriana = 0
@var Late = false
@var ToldSecret = false
@var Persuasion = 0
@var Supported = false
@var global LastKiss = false
@var MateoPlays = true
@var Closeness = 0
@var lang = ""

== Inicio
$PlayerName = call ChapterManager.GetUserName
// Saves of earlier builds count the commands from the top: this call stays so that they still load.
$lang = call ChapterManager.GetLanguajeCode
// Today's changes stay in this chapter, so playing it again starts from how chapter 2 ended; its own
// outcome is decided afresh.
$MateoPlays = $MateoInBand
$Closeness = $CloseToAdriana
$LastKiss = false
if $BandName == ""
  : La banda todavía no tiene nombre. ¿Cómo se llama?   #c3.202
  call AskBandName
@active Backgrounds/Bg-Dormitorio true
@music story/audio/music/verano.ogg fade=1
@ambience story/audio/ambience/olas.ogg
: Sábado. El día del Festival de la Marea. El sol entra por la persiana antes que el despertador.   #c3.001
: Veintitrés mensajes en el grupo «{$BandName}». Tomi ha mandado once fantasmas.   #c3.002
-> Despertar

== Despertar
? ¿Cómo empiezas el día?   #c3.003
  * Saltar de la cama: «¡Hoy es el día!»   #c3.004
      call ChapterManager.UnlockArchivement CgkIhqRpiMCqaBNmHV
      : Lo dices en voz alta. Tu madre, desde la cocina, contesta: «¡Pues desayuna, que es el día!».   #c3.005
  * «Cinco minutos más...»   #c3.006
      $Late = true
      : Cinco minutos se convierten en cuarenta. Te despierta Lucía llamando al timbre como una alarma de incendios.   #c3.007
  * [once] Leer los mensajes del grupo.   #c3.008
      : Lucía: «Ensayo general a las doce. El que llegue tarde carga el amplificador».   #c3.009
      : Tomi: «He soñado con el piano. Tocaba nuestra canción. ¿Eso es bueno o malo?».   #c3.010
      : Adriana: «{$PlayerName}, ¿vienes antes a la playa? Necesito hablar contigo».   #c3.011
      -> Despertar
-> Desayuno

== Desayuno
@active Backgrounds/Bg-Dormitorio false
@active Backgrounds/Bg-Paseo true
: Bajas a la calle con una tostada en la boca. El pueblo huele a algodón de azúcar y a gasolina de generadores.   #c3.012
: Cada farola lleva un cartel del festival. Abajo, en letra pequeñita: {$BandName}.   #c3.013
: Alguien ha dibujado una ballena al lado. Tomi.   #c3.014
? Delante de un cartel, te paras.   #c3.015
  * Hacerte una foto con el cartel.   #c3.016
      : En la foto tienes el pelo hecho un desastre, pero el nombre se lee perfecto. La mandas al grupo.   #c3.017
      : Lucía contesta al instante: «Qué vanidad. Mándamela a mí también».   #c3.018
  * Seguir sin mirar. Si lo miras, te entran los nervios.   #c3.019
      : Pasas de largo. Te suena el corazón en los oídos como un bombo.   #c3.020
-> Secreto

== Secreto
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-Playa true
@show Adriana sad at=center
: Adriana te espera sentada en la arena, abrazada a las rodillas. Hoy no lleva la trenza.   #c3.021
if $Late
  @Say character=Adriana: Llegas tarde. Menos mal, así he tenido tiempo de ensayar lo que te quiero decir.   #c3.022
@Say character=Adriana: Me voy a Lisboa, {$PlayerName}. Mi padre tiene trabajo allí. Nos vamos el domingo.   #c3.023
@Say character=Adriana: Por eso llegaba tarde. Por eso estaba con Bruno: su madre nos ayuda con la mudanza.   #c3.024
@Say character=Adriana: No se lo he dicho a nadie más. No quiero que el concierto sea una despedida.   #c3.025
: Una ola llega hasta vuestros pies y se retira. Adriana la mira irse.   #c3.026
@Say character=Adriana: ¿Te acuerdas de la voz del teléfono? «Escucha a quien se quiere ir».   #c3.027
@Say character=Adriana: Yo no me quiero ir. Pero me voy.   #c3.028
? Adriana: ¿Qué hago? ¿Se lo cuento a los demás?   #c3.029
  * «Tienen derecho a saberlo. Se lo contaremos juntos.»   #c3.030
      $ToldSecret = true
      call ChapterManager.UnlockArchivement CgkIxHtkRXjhIpykPG
      @Say character=Adriana: Tienes razón. Si se enteran después, me odiarán.   #c3.031
      -> Contarlo
  * «Guardaré el secreto. Hoy es para cantar.»   #c3.032
      $Closeness += 1
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Gracias. De verdad. Hoy quiero ser solo la cantante de {$BandName}.   #c3.033
      : Te da un abrazo que huele a sal y a crema solar.   #c3.034
-> Mateo

== Contarlo
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Almacen true
@show Lucia surprised at=left
@show Tomi surprised at=right
: En el almacén del faro, cuentas a los demás lo de Lisboa. Adriana no levanta la vista del suelo.   #c3.035
@show Lucia sad at=left fade=0
@Say character=Lucia: ¿El domingo? ¿Y nos lo dices hoy? Adriana...   #c3.036
@show Tomi sad at=right fade=0
@Say character=Tomi: La voz del teléfono. «Escucha a quien se quiere ir». Era esto.   #c3.037
@Say character=Lucia: Pues entonces esta noche tocamos como si fuera la última vez. Porque lo es.   #c3.038
@Say character=Adriana: Os quiero. Sois lo peor. Os quiero.   #c3.039
@Say character=Tomi: Yo también te quiero. Y en Lisboa hay fantasmas buenísimos, lo he leído.   #c3.040
@show Lucia happy at=left fade=0
@Say character=Lucia: Tomi, por favor. Hoy no.   #c3.041
: Os abrazáis los cuatro en medio del almacén, entre cables y cajas. Nadie dice nada durante un rato.   #c3.042
@hide Lucia
@hide Tomi
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Playa true
-> Mateo

== Mateo
@hide Adriana
if $MateoPlays
  -> MateoCanta
-> Puerto

== Puerto
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Puerto true
@music story/audio/music/triste.ogg fade=2
@ambience story/audio/ambience/puerto.ogg
: Mateo no ha contestado a nadie. Lo encuentras en el puerto, en la barca de su padre, tocando sin enchufar.   #c3.043
@show Mateo sad at=center
@Say character=Mateo: ¿Te mandan a ti? Claro. El pegamento de la banda.   #c3.044
: La barca se llama «Marinera». Está pintada de azul, como la puerta del faro.   #c3.045
@Say character=Mateo: Mi padre sale a pescar a las cinco. Yo le ayudaba antes de la banda. Quizá vuelva a hacerlo.   #c3.046
@Say character=Mateo: En el mar nadie te dice que vas lento. Nadie llega tarde. Las redes no se enfadan.   #c3.047
: Toca tres acordes. Son los del principio de vuestra canción nueva. No lo ha podido evitar.   #c3.048
-> Convencer

== Convencer
? Mateo: Di lo que tengas que decir y vete.   #c3.049
  * [once] «Te necesitamos. Nadie toca como tú.»   #c3.050
      $Persuasion += 1
      @Say character=Mateo: Eso lo dices porque hoy es el concierto.   #c3.051
  * [once] «Perdona por lo del ensayo. Me pasé.»   #c3.052
      $Persuasion += 1
      @show Mateo surprised at=center fade=0
      @Say character=Mateo: ... Vale. Yo también me pasé. Un poco.   #c3.053
  * [once if $ToldSecret] «Adriana se va a Lisboa. Es su último concierto.»   #c3.054
      $Persuasion += 2
      @Say character=Mateo: ¿Qué? ¿Adriana se va? ¿Y por qué no me lo ha dicho?   #c3.055
      @show Mateo sad at=center fade=0
      @Say character=Mateo: Porque me fui. Porque no estaba.   #c3.056
  * «Haz lo que quieras.»   #c3.057
      @show Mateo angry at=center fade=0
      @Say character=Mateo: Eso hago. Siempre.   #c3.058
      : Te das la vuelta. Esta noche, la banda {$BandName} tocará sin Mateo.   #c3.059
      -> Preparativos
if $Persuasion >= 2
  call ChapterManager.UnlockArchivement CgkIIjqTivJtfBXzcP
  $MateoPlays = true
  @show Mateo happy at=center fade=0
  @Say character=Mateo: Vale. Voy. Pero el solo del final...   #c3.060
  if $Instrument == "guitar"
    @Say character=Mateo: Lo hacemos a medias. Pregunta y respuesta. Como tenía que ser.   #c3.061
  else
    @Say character=Mateo: ...lo hago yo, y tú me sigues con la batería. Como un tren.   #c3.062
  : Mateo salta de la barca con la guitarra a la espalda.   #c3.063
  @Say character=Mateo: Y tú no le digas a nadie que me has convencido. Diremos que he venido por los churros.   #c3.064
  -> Preparativos
-> Convencer

== MateoCanta
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Almacen true
@music story/audio/music/ensayo.ogg fade=2
@show Mateo neutral at=right
: En el almacén, Mateo afina la guitarra por décima vez. Le tiemblan las manos.   #c3.065
@Say character=Mateo: Adriana quiere que cante el estribillo con ella. Yo no canto. Yo toco.   #c3.066
? Mateo: Dile que no, por favor.   #c3.067
  * Convencerle: «Te he oído cantar. Tienes una voz preciosa.»   #c3.068
      call ChapterManager.UnlockArchivement CgkIIjqTivJtfBXzcP
      @show Mateo surprised at=right fade=0
      @Say character=Mateo: ¿Me has oído? Qué vergüenza...   #c3.069
      @show Mateo happy at=right fade=0
      @Say character=Mateo: Vale. El estribillo. Solo el estribillo. Y si me equivoco, la culpa es tuya.   #c3.070
  * Dejarle tranquilo: «Tú toca. Ya cantará Tomi.»   #c3.071
      @Say character=Mateo: Gracias. Tomi canta como una gaviota con catarro, pero gracias.   #c3.072
-> Preparativos

== Preparativos
@active Backgrounds/Bg-Puerto false
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Muelle true
@hide Mateo
@music story/audio/music/tension.ogg fade=2
@ambience story/audio/ambience/gente.ogg
if $FestivalSlot
  : Por la tarde, el muelle está irreconocible: un escenario enorme, focos, y cientos de personas.   #c3.073
else
  : El escenario pequeño de la playa está junto al muelle. Desde allí se ven los focos grandes y se oye el gentío.   #c3.074
@show Adriana neutral at=center
@show Lucia neutral at=left
@Say character=Adriana: Chicos. He tenido una idea. No me odiéis.   #c3.075
@show Adriana happy at=center fade=0
@Say character=Adriana: Cambiamos el orden de las canciones. Todo. Empezamos con la lenta y acabamos con la nueva.   #c3.076
@show Lucia surprised at=left fade=0
@Say character=Lucia: ¿Ahora? ¿A una hora de salir? Adriana, tenemos el orden pegado en los pedales.   #c3.077
? Adriana: {$PlayerName}, tú me apoyas, ¿verdad?   #c3.078
  * No apoyarla: «Es demasiado tarde para cambiarlo todo.»   #c3.079
      call ChapterManager.UnlockArchivement CgkIaZinmnHAqYdsvz
      @show Adriana angry at=center fade=0
      @Say character=Adriana: Vaya. Creía que tú lo entenderías.   #c3.080
      : Se da la vuelta. Un minuto después vuelve, más tranquila.   #c3.081
      @show Adriana sad at=center fade=0
      @Say character=Adriana: Tienes razón. Es el miedo. Quería que todo fuera distinto porque hoy es distinto.   #c3.082
      @Say character=Lucia: El orden se queda. Y la nueva, al final, como estaba. Todos contentos.   #c3.083
  * Apoyarla: «Si lo sientes así, adelante.»   #c3.084
      $Supported = true
      $Closeness += 1
      @show Adriana happy at=center fade=0
      @Say character=Adriana: ¡Sabía que podía contar contigo!   #c3.085
      @show Lucia angry at=left fade=0
      @Say character=Lucia: Genial. Voy a reescribir seis papeles en diez minutos. Con un rotulador seco.   #c3.086
      Tomi: Yo tengo uno que huele a fresa.   #c3.087
-> Faustino

== Faustino
@hide Adriana
@hide Lucia
@show Faustino neutral at=right
: Entre la gente aparece una gorra de capitán. Don Faustino se ha puesto una camisa planchada.   #c3.088
@Say character=Faustino: No penséis que he venido por vosotros. He venido por los churros.   #c3.089
@show Tomi happy at=left
@Say character=Tomi: ¡Ha venido por nosotros! ¡Se ha planchado la camisa!   #c3.090
if $KnowsMarina
  @show Faustino sad at=right fade=0
  @Say character=Faustino: Marina habría venido. Le encantaban los festivales. Bailaba fatal, pero bailaba.   #c3.091
  @Say character=Faustino: Tocad su canción, si la sabéis. Yo sé que la sabéis.   #c3.092
? Faustino: Bueno. ¿Estáis nerviosos o qué?   #c3.093
  * «Muchísimo. Me tiemblan hasta las pestañas.»   #c3.094
      @show Faustino happy at=right fade=0
      @Say character=Faustino: Bien. Los nervios son la gasolina. Sin nervios no se llega a ningún sitio.   #c3.095
  * «Nada. Hemos nacido para esto.»   #c3.096
      @Say character=Faustino: Eso decía yo el día de mi boda. Me temblaba el bigote.   #c3.097
@Say character=Faustino: Cuando acabéis, pasad por el faro. Tengo limonada. Y una escoba para el almacén.   #c3.098
@hide Faustino
@hide Tomi
-> Cables

== Cables
@sound story/audio/sfx/chispa.ogg
@show Tomi surprised at=right
@Say character=Tomi: ¡Los cables! ¡Nuestros cables no están! ¡Alguien los ha desenchufado!   #c3.099
: Siguiendo el rastro de enchufes vacíos llegáis a la carpa de los Tiburones. Ahí están vuestros cables.   #c3.100
@hide Tomi
@show Bruno surprised at=right
: Conectados a un secador de pelo. Bruno se está peinando el tupé delante de un espejo.   #c3.101
@Say character=Bruno: Ah. Hola. Esto... No había más enchufes. Y el tupé no se hace solo.   #c3.102
? ¿Qué haces?   #c3.103
  * Enfadarte: «¡Nos has dejado sin sonido por tu pelo!»   #c3.104
      call ChapterManager.UnlockArchivement CgkIvsXsNZbQCtgboC
      : Le quitas el secador de la mano. Todo el mundo en la carpa se queda callado.   #c3.105
      @show Bruno sad at=right fade=0
      @Say character=Bruno: Vale, vale. Tienes razón. Ha sido una estupidez. Perdón.   #c3.106
  * Respirar hondo y pedir los cables con calma.   #c3.107
      : Le pides los cables con una calma que no sabías que tenías.   #c3.108
      @Say character=Bruno: Claro, claro. Toma. Ya casi estaba.   #c3.109
Adriana (angry): Bruno, de verdad. Treinta años que te conozco y sigues igual.   #c3.110
@Say character=Bruno: Nos conocemos desde hace doce, Adri.   #c3.111
Adriana: Pues parecen treinta.   #c3.112
Lucia: Cables recuperados. Dignidad de Bruno, perdida. Buen intercambio.   #c3.113
@Say character=Bruno: Mi dignidad está perfectamente, gracias.   #c3.114
: Su tupé, en cambio, se ha quedado a medio hacer. Parece una ola a punto de romper.   #c3.115
Adriana (happy): Te queda bien, Bruno. Muy marinero.   #c3.116
: Mientras recogéis, se oye un chasquido. El cable del micro de los Tiburones se ha partido.   #c3.117
@Say character=Bruno: No. No, no, no. Salimos en cinco minutos. No tenemos otro.   #c3.118
? En tu mochila llevas el cable de repuesto de {$BandName}.   #c3.119
  * Ser amable: prestárselo.   #c3.120
      call ChapterManager.UnlockArchivement CgkIZQGEpXYZVfgzAz
      @show Bruno surprised at=right fade=0
      @Say character=Bruno: ¿Me lo prestas? ¿Después de lo del secador?   #c3.121
      @show Bruno happy at=right fade=0
      @Say character=Bruno: Te debo una. Una grande. Cuando toquéis, os haré los coros desde abajo.   #c3.122
  * Dejar que se las apañe solo.   #c3.123
      @show Bruno sad at=right fade=0
      @Say character=Bruno: Ya. Me lo merezco.   #c3.124
      : Al final, los Tiburones tocan con un micro prestado por el puesto de churros. Suena a churros.   #c3.125
@hide Bruno
@show Tomi sad at=right
: Tomi está sentado detrás del escenario, blanco como una vela, abrazado a su teclado.   #c3.126
@Say character=Tomi: Me voy a equivocar. Voy a tocar un do experimental delante de todo el pueblo.   #c3.127
? ¿Qué le dices a Tomi?   #c3.128
  * «Si te equivocas, lo repetimos y decimos que era a propósito.»   #c3.129
      @show Tomi happy at=right fade=0
      @Say character=Tomi: ¡Como el jazz! El jazz son equivocaciones a propósito.   #c3.130
  * «El fantasma del faro está de tu parte.»   #c3.131
      @show Tomi surprised at=right fade=0
      @Say character=Tomi: ¿Tú crees? ¿Marina nos ayudará?   #c3.132
      @show Tomi happy at=right fade=0
      @Say character=Tomi: Vale. Entonces no me puedo equivocar. Tengo a un fantasma de mi parte.   #c3.133
-> Concierto

== Concierto
@hide Bruno
@hide Adriana
@hide Lucia
@music story/audio/music/concierto.ogg fade=1
@ambience story/audio/ambience/gente.ogg
@Set Mixer Parameter mixer=story/chapters/Velbrin.mixer.json parameterName=MusicVolume parameterValue=2
: Se apagan las luces. Alguien grita «¡{$BandName}!». Luego lo grita más gente.   #c3.134
: Subís al escenario. Te tiemblan las piernas. Desde aquí, el mar parece negro y la gente, infinita.   #c3.135
if $Supported
  : Empezáis con la lenta, como quería Adriana. Mil móviles se encienden como luciérnagas.   #c3.136
else
  : Empezáis con la de siempre. La que os sabéis dormidos. Sale redonda.   #c3.137
@show Adriana happy at=center
@Say character=Adriana: ¡Buenas noches, Velbrin! ¡Somos {$BandName}!   #c3.138
: A la tercera canción, el amplificador suelta un zumbido largo. Y se apaga.   #c3.139
@sound story/audio/sfx/zumbido.ogg
@active World/Prop-amplificador true
@music stop fade=0.3
if not $Teamwork
  Lucia (angry): ¡El castillo de arena! ¡Sabía que no aguantaría!   #c3.140
Lucia (surprised): ¡Se ha muerto el ampli! ¡En pleno concierto!   #c3.141
? Cientos de personas os miran. El ampli no responde.   #c3.142
  * Darle un buen golpe, como a las máquinas de refrescos.   #c3.143
      call ChapterManager.UnlockArchivement CgkIkcdunMhiCExbSk
      @sound story/audio/sfx/golpe.ogg
      : Le das un golpe seco en un lado. El ampli tose, escupe un poco de arena... y vuelve a sonar.   #c3.144
      Lucia (happy): ¡Funciona! ¡Has curado al ampli a golpes! ¡Eres una leyenda!   #c3.145
  * Revisar los cables uno a uno.   #c3.146
      : Te agachas y revisas los cables con la linterna del móvil. Uno estaba flojo. Lo aprietas.   #c3.147
      : Tarda un minuto eterno, pero el ampli vuelve a encenderse. La gente aplaude igual.   #c3.148
@active World/Prop-amplificador false
@music story/audio/music/concierto.ogg fade=0.5
if $Instrument == "guitar"
  : Llega el solo final. Das un paso al frente con la guitarra.   #c3.149
  if $MateoPlays
    : Mateo pregunta, tú respondes. Pregunta y respuesta, más rápido cada vez, hasta que os reís los dos.   #c3.150
  else
    : Lo tocas solo, con los ojos cerrados. Te sale el solo de tu vida.   #c3.151
else
  : Llega el final. Todos se apartan y te dejan sola la batería, en el centro del escenario.   #c3.152
  : Haces un redoble que empieza como lluvia y acaba como una tormenta. El muelle entero salta.   #c3.153
  if $MateoPlays
    : Mateo se gira hacia ti y te sigue con la guitarra, como un tren que no frena.   #c3.154
@Say character=Adriana: ¡Gracias, Velbrin! ¡Esta canción se llama «La de la marea»!   #c3.155
if $KnowsMarina
  : Es la melodía del piano del faro. Adriana le ha puesto letra. Don Faustino, en primera fila, se quita la gorra.   #c3.156
: El público canta el estribillo. No os lo podéis creer: se lo saben.   #c3.157
@show Lucia happy at=left
: Al bajar del escenario, Lucía os abraza a todos a la vez. Tomi llora. Dice que es el sudor.   #c3.158
@Say character=Lucia: ¿Habéis oído eso? ¡Pedían otra! ¡A nosotros!   #c3.159
@Say character=Tomi: ¡No me he equivocado! Bueno, una vez. Pero era jazz.   #c3.160
if $MateoPlays
  @show Mateo happy at=right
  @Say character=Mateo: Ha sido... Vale. Ha sido lo mejor que he hecho nunca. Ya lo he dicho. No lo repetiré.   #c3.161
: Bruno se acerca entre la gente, aplaudiendo despacio.   #c3.162
Bruno: Habéis estado increíbles. En serio. Casi tanto como nosotros.   #c3.163
Bruno (sad): Adri... cuídate en Lisboa. Y manda fotos. De las feas también.   #c3.164
@Say character=Adriana: Las feas solo a ti, Bruno. Como siempre.   #c3.165
@Say character=Lucia: Ya estaba tardando.   #c3.166
-> Noche

== Noche
@active Backgrounds/Bg-Muelle false
@active Backgrounds/Bg-MuelleNoche true
@music story/audio/music/ternura.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Horas después, cuando ya han desmontado los focos, Adriana y tú os sentáis al final del muelle.   #c3.167
@show Adriana sad at=center
@Say character=Adriana: Lo hemos hecho. {$BandName}. En el Festival de la Marea.   #c3.168
@Say character=Adriana: Y dentro de una semana estaré en Lisboa, sin banda, sin faro, sin ti.   #c3.169
: Las luces del pueblo se reflejan en el agua. Alguien, lejos, todavía canta vuestro estribillo.   #c3.170
@Say character=Adriana: ¿Sabes qué es lo peor? Que en Lisboa también hay mar. Pero no es este.   #c3.171
if $ToldSecret
  @Say character=Adriana: Gracias por ayudarme a contárselo a los demás. Sin ti me habría ido sin decir adiós.   #c3.172
else
  @Say character=Adriana: Gracias por guardarme el secreto. Mañana se lo contaré a todos. Hoy no.   #c3.173
if $Supported
  @show Adriana happy at=center fade=0
  @Say character=Adriana: Y por apoyarme con lo de las canciones. Empezar con la lenta fue lo mejor de la noche.   #c3.174
? Adriana: ¿Y ahora qué hacemos, {$PlayerName}?   #c3.175
  * [if $Closeness >= 1] Darle un último beso.   #c3.176
      $LastKiss = true
      call ChapterManager.UnlockArchivement CgkIBdZkjWbeJcOrNu
      : Te acercas despacio. El beso sabe a sal y a final de verano.   #c3.177
      @Say character=Adriana: No es el último. Es el último de este verano. Que es distinto.   #c3.178
      -> FinalBeso
  * Terminar aquí, antes de que duela más.   #c3.179
      call ChapterManager.UnlockArchivement CgkIPpYJVgquzmpbuM
      : Le dices que es mejor terminar ahora, que la distancia lo estropea todo.   #c3.180
      @show Adriana sad at=center fade=0
      @Say character=Adriana: Puede que tengas razón. Aunque no quiero que la tengas.   #c3.181
      -> FinalTerminar
  * Prometer escribirle cada día.   #c3.182
      @show Adriana happy at=center fade=0
      @Say character=Adriana: ¿Cada día? Te tomo la palabra. Y pienso contarte todo, hasta lo que desayuno.   #c3.183
      -> FinalCartas

== FinalBeso
: Os quedáis allí hasta que el faro, por primera vez en veinte años, se enciende un segundo. Solo un segundo.   #c3.184
@show Adriana surprised at=center fade=0
@Say character=Adriana: ¿Lo has visto? ¡El faro!   #c3.185
: Quizá fue Don Faustino. Quizá no.   #c3.186
@show Adriana happy at=center fade=0
@Say character=Adriana: Volveré en Navidad. Guárdame un sitio en el faro. Y en la banda.   #c3.187
: Cuando Adriana se va, te quedas mirando el mar. Mañana empieza otra cosa. Pero esta noche ha sido vuestra.   #c3.188
: Final: «El último beso del verano».   #c3.189
-> Fin

== FinalTerminar
: Adriana se levanta, se sacude la arena y te da un abrazo largo.   #c3.190
@show Adriana sad at=center fade=0
@Say character=Adriana: Gracias por este verano, {$PlayerName}. Ha sido el mejor de mi vida.   #c3.191
: La ves alejarse por el muelle. No mira atrás. Tú tampoco, aunque te cuesta.   #c3.192
: En el bolsillo notas algo. Es una púa roja con una palabra escrita a boli: «Gracias».   #c3.193
: Quizá algún día la vuelvas a ver. Quizá en otro festival, en otro verano, en otra vida.   #c3.194
: Final: «Hasta aquí».   #c3.195
-> Fin

== FinalCartas
: Os quedáis hablando de Lisboa, de tranvías amarillos y de canciones que todavía no existen.   #c3.196
@show Adriana happy at=center fade=0
@Say character=Adriana: Vuelvo en Navidad. Prométeme que cuidaréis de la banda {$BandName}.   #c3.197
: Se lo prometes. El mar, abajo, sube y baja. Dos veces al día, como siempre.   #c3.198
@Say character=Adriana: Y tú escríbeme también. Cartas de verdad, con sello. Que los mensajes se pierden.   #c3.199
: Ya estás pensando qué le pondrás en la primera.   #c3.200
: Final: «Cartas a Lisboa».   #c3.201
-> Fin

== Fin
call ChapterManager.UnlockArchivement CgkIlKeQapILeAfffL
@active Canvas/EndPanel true

== AskBandName
@Set Variable From Input Variable=$BandName Label="El nombre de la banda" Placeholder="Los Faros"   #c3.203
