// Capítulo 3: El concierto. The festival day, a secret, a dead amplifier, a night on the pier.
@flowchart c3
@start Inicio
@character Adriana color=#E0604F portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#3D7CC9 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#35A372 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#8E5CC2 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Bruno color=#A23B4A portraits=neutral,happy,sad,angry,surprised art=story/art/characters/bruno
@character Faustino name="Don Faustino" color=#9C7452 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@var PlayerName = ""
@var BandName = ""
@var Instrument = ""
@var FestivalSlot = false
@var Teamwork = false
@var MateoInBand = true
@var KnowsMarina = false
@var CloseToAdriana = 0
@var Late = false
@var ToldSecret = false
@var Persuasion = 0
@var Supported = false
@var LastKiss = false

== Inicio
$PlayerName = call ChapterManager.GetUserName
@active Backgrounds/Bg-Playa true
@music story/audio/music/verano.ogg fade=1
@ambience story/audio/ambience/olas.ogg
: Sábado. El día del Festival de la Marea. El sol entra por la persiana antes que el despertador.
: En el móvil, veintitrés mensajes del grupo de {$BandName}. Tomi ha mandado once emojis de fantasma.
-> Despertar

== Despertar
? ¿Cómo empiezas el día?
  * Saltar de la cama: «¡Hoy es el día!»
      call ChapterManager.UnlockArchivement ACH_today_is_the_day
      : Lo dices en voz alta. Tu madre, desde la cocina, contesta: «¡Pues desayuna, que es el día!».
  * «Cinco minutos más...»
      $Late = true
      : Cinco minutos se convierten en cuarenta. Te despierta Lucía llamando al timbre como una alarma de incendios.
  * [once] Leer los mensajes del grupo.
      : Lucía: «Ensayo general a las doce. El que llegue tarde carga el amplificador».
      : Tomi: «He soñado con el piano. Tocaba nuestra canción. ¿Eso es bueno o malo?».
      : Adriana: «{$PlayerName}, ¿puedes venir a la playa antes? Necesito hablar contigo».
      -> Despertar
-> Desayuno

== Desayuno
: Bajas a la calle con una tostada en la boca. El pueblo huele a algodón de azúcar y a gasolina de generadores.
: En cada farola hay un cartel del festival. Y abajo, en letra pequeñita, un nombre: {$BandName}.
: Alguien ha dibujado una ballena al lado. Tomi.
? Delante de un cartel, te paras.
  * Hacerte una foto con el cartel.
      : En la foto tienes el pelo hecho un desastre, pero el nombre se lee perfecto. La mandas al grupo.
      : Lucía contesta al instante: «Qué vanidad. Mándamela a mí también».
  * Seguir sin mirar. Si lo miras, te entran los nervios.
      : Pasas de largo. Te suena el corazón en los oídos como un bombo.
-> Secreto

== Secreto
@show Adriana sad at=center
: Adriana te espera sentada en la arena, abrazada a las rodillas. Hoy no lleva la trenza.
if $Late
  Adriana: Llegas tarde. Menos mal, así he tenido tiempo de ensayar lo que te quiero decir.
Adriana (sad): Me voy, {$PlayerName}. A Lisboa. Mi padre ha encontrado trabajo allí. Nos vamos el domingo que viene.
Adriana: Por eso llegaba tarde. Por eso estaba con Bruno: su madre nos ayuda con la mudanza.
Adriana (sad): No se lo he dicho a nadie más. No quiero que el concierto sea una despedida.
: Una ola llega hasta vuestros pies y se retira. Adriana la mira irse.
Adriana: ¿Te acuerdas de la voz del teléfono? «Escucha a quien se quiere ir».
Adriana (sad): Yo no me quiero ir. Pero me voy.
? Adriana: ¿Qué hago? ¿Se lo cuento a los demás?
  * «Tienen derecho a saberlo. Se lo contaremos juntos.»
      $ToldSecret = true
      call ChapterManager.UnlockArchivement ACH_tell_about_adriana
      Adriana (sad): Tienes razón. Si se enteran después, me odiarán.
      -> Contarlo
  * «Guardaré el secreto. Hoy es para cantar.»
      $CloseToAdriana += 1
      Adriana (happy): Gracias. De verdad. Hoy quiero ser solo la cantante de {$BandName}.
      : Te da un abrazo que huele a sal y a crema solar.
-> Mateo

== Contarlo
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Almacen true
@show Lucia surprised at=left
@show Tomi surprised at=right
: En el almacén del faro, cuentas a los demás lo de Lisboa. Adriana no levanta la vista del suelo.
Lucia (sad): ¿El domingo? ¿Y nos lo dices hoy? Adriana...
Tomi (sad): La voz del teléfono. «Escucha a quien se quiere ir». Era esto.
Lucia: Pues entonces esta noche tocamos como si fuera la última vez. Porque lo es.
Adriana (happy): Os quiero. Sois lo peor. Os quiero.
Tomi: Yo también te quiero. Y en Lisboa hay fantasmas buenísimos, lo he leído.
Lucia (happy): Tomi, por favor. Hoy no.
: Os abrazáis los cuatro en medio del almacén, entre cables y cajas. Nadie dice nada durante un rato.
@hide Lucia
@hide Tomi
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Playa true
-> Mateo

== Mateo
@hide Adriana
if $MateoInBand
  -> MateoCanta
-> Puerto

== Puerto
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Puerto true
@music story/audio/music/triste.ogg fade=2
@ambience story/audio/ambience/puerto.ogg
: Mateo no ha contestado a nadie. Lo encuentras en el puerto, en la barca de su padre, tocando sin enchufar.
@show Mateo sad at=center
Mateo (sad): ¿Te mandan a ti? Claro. El pegamento de la banda.
: La barca se llama «Marinera». Está pintada de azul, como la puerta del faro.
Mateo: Mi padre sale a pescar a las cinco. Yo le ayudaba antes de la banda. Quizá vuelva a hacerlo.
Mateo (sad): En el mar nadie te dice que vas lento. Nadie llega tarde. Las redes no se enfadan.
: Toca tres acordes. Son los del principio de vuestra canción nueva. No lo ha podido evitar.
-> Convencer

== Convencer
? Mateo: Di lo que tengas que decir y vete.
  * [once] «Te necesitamos. Nadie toca como tú.»
      $Persuasion += 1
      Mateo: Eso lo dices porque hoy es el concierto.
  * [once] «Perdona por lo del ensayo. Me pasé.»
      $Persuasion += 1
      Mateo (surprised): ... Vale. Yo también me pasé. Un poco.
  * [once if $ToldSecret] «Adriana se va a Lisboa. Es su último concierto.»
      $Persuasion += 2
      Mateo (surprised): ¿Qué? ¿Adriana se va? ¿Y por qué no me lo ha dicho?
      Mateo (sad): Porque me fui. Porque no estaba.
  * «Haz lo que quieras.»
      Mateo (angry): Eso hago. Siempre.
      : Te das la vuelta. Esta noche {$BandName} tocará sin Mateo.
      -> Preparativos
if $Persuasion >= 2
  call ChapterManager.UnlockArchivement ACH_convince_him
  $MateoInBand = true
  Mateo (happy): Vale. Voy. Pero el solo del final...
  if $Instrument == "guitar"
    Mateo: Lo hacemos a medias. Pregunta y respuesta. Como tenía que ser.
  else
    Mateo: ...lo hago yo, y tú me sigues con la batería. Como un tren.
  : Mateo salta de la barca con la guitarra a la espalda.
Mateo: Y tú no le digas a nadie que me has convencido. Diremos que he venido por los churros.
  -> Preparativos
-> Convencer

== MateoCanta
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Almacen true
@music story/audio/music/ensayo.ogg fade=2
@show Mateo neutral at=right
: En el almacén, Mateo afina la guitarra por décima vez. Le tiemblan las manos.
Mateo: Adriana quiere que cante el estribillo con ella. Yo no canto. Yo toco.
? Mateo: Dile que no, por favor.
  * Convencerle: «Tienes una voz preciosa. Te he oído cantar cuando crees que nadie escucha.»
      call ChapterManager.UnlockArchivement ACH_convince_him
      Mateo (surprised): ¿Me has oído? Qué vergüenza...
      Mateo (happy): Vale. El estribillo. Solo el estribillo. Y si me equivoco, la culpa es tuya.
  * Dejarle tranquilo: «Tú toca. Ya cantará Tomi.»
      Mateo (happy): Gracias. Tomi canta como una gaviota con catarro, pero gracias.
-> Preparativos

== Preparativos
@active Backgrounds/Bg-Puerto false
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Muelle true
@hide Mateo
@music story/audio/music/tension.ogg fade=2
@ambience story/audio/ambience/gente.ogg
if $FestivalSlot
  : Por la tarde, el muelle está irreconocible: un escenario enorme, focos, y cientos de personas.
else
  : El escenario pequeño de la playa está junto al muelle. Desde allí se ven los focos grandes y se oye el gentío.
@show Adriana neutral at=center
@show Lucia neutral at=left
Adriana: Chicos. He tenido una idea. No me odiéis.
Adriana (happy): Cambiamos el orden de las canciones. Todo. Empezamos con la lenta y acabamos con la nueva.
Lucia (surprised): ¿Ahora? ¿A una hora de salir? Adriana, tenemos el orden pegado en los pedales.
? Adriana: {$PlayerName}, tú me apoyas, ¿verdad?
  * No apoyarla: «Es demasiado tarde para cambiarlo todo.»
      call ChapterManager.UnlockArchivement ACH_do_not_support
      Adriana (angry): Vaya. Creía que tú lo entenderías.
      : Se da la vuelta. Un minuto después vuelve, más tranquila.
      Adriana (sad): Tienes razón. Es el miedo. Quería que todo fuera distinto porque hoy es distinto.
      Lucia: El orden se queda. Y la nueva, al final, como estaba. Todos contentos.
  * Apoyarla: «Si lo sientes así, adelante.»
      $Supported = true
      $CloseToAdriana += 1
      Adriana (happy): ¡Sabía que podía contar contigo!
      Lucia (angry): Genial. Voy a reescribir seis papeles en diez minutos. Con un rotulador seco.
      Tomi: Yo tengo uno que huele a fresa.
-> Faustino

== Faustino
@hide Adriana
@hide Lucia
@show Faustino neutral at=right
: Entre la gente aparece una gorra de capitán. Don Faustino se ha puesto una camisa planchada.
Faustino: No penséis que he venido por vosotros. He venido por los churros.
@show Tomi happy at=left
Tomi (happy): ¡Ha venido por nosotros! ¡Se ha planchado la camisa!
if $KnowsMarina
  Faustino (sad): Marina habría venido. Le encantaban los festivales. Bailaba fatal, pero bailaba.
  Faustino: Tocad su canción, si la sabéis. Yo sé que la sabéis.
? Faustino: Bueno. ¿Estáis nerviosos o qué?
  * «Muchísimo. Me tiemblan hasta las pestañas.»
      Faustino (happy): Bien. Los nervios son la gasolina. Sin nervios no se llega a ningún sitio.
  * «Nada. Hemos nacido para esto.»
      Faustino (happy): Eso decía yo el día de mi boda. Me temblaba el bigote.
Faustino: Cuando acabéis, pasad por el faro. Tengo limonada. Y una escoba para el almacén.
@hide Faustino
@hide Tomi
-> Cables

== Cables
@sound story/audio/sfx/chispa.ogg
@show Tomi surprised at=right
Tomi (surprised): ¡Los cables! ¡Nuestros cables no están! ¡Alguien los ha desenchufado!
: Siguiendo el rastro de enchufes vacíos llegáis a la carpa de los Tiburones. Ahí están vuestros cables.
@hide Tomi
@show Bruno surprised at=right
: Conectados a un secador de pelo. Bruno se está peinando el tupé delante de un espejo.
Bruno (surprised): Ah. Hola. Esto... No había más enchufes. Y el tupé no se hace solo.
? ¿Qué haces?
  * Enfadarte: «¡Nos has dejado sin sonido por tu pelo!»
      call ChapterManager.UnlockArchivement ACH_get_angry
      : Le quitas el secador de la mano. Todo el mundo en la carpa se queda callado.
      Bruno (sad): Vale, vale. Tienes razón. Ha sido una estupidez. Perdón.
  * Respirar hondo y pedir los cables con calma.
      : Le pides los cables con una calma que no sabías que tenías.
      Bruno: Claro, claro. Toma. Ya casi estaba.
Adriana (angry): Bruno, de verdad. Treinta años que te conozco y sigues igual.
Bruno: Nos conocemos desde hace doce, Adri.
Adriana: Pues parecen treinta.
Lucia: Cables recuperados. Dignidad de Bruno, perdida. Buen intercambio.
Bruno: Mi dignidad está perfectamente, gracias.
: Su tupé, en cambio, se ha quedado a medio hacer. Parece una ola a punto de romper.
Adriana (happy): Te queda bien, Bruno. Muy marinero.
: Mientras recogéis, se oye un chasquido. El cable del micro de los Tiburones se ha partido.
Bruno (sad): No. No, no, no. Salimos en cinco minutos. No tenemos otro.
? En tu mochila llevas el cable de repuesto de {$BandName}.
  * Ser amable: prestárselo.
      call ChapterManager.UnlockArchivement ACH_to_be_nice
      Bruno (surprised): ¿Me lo prestas? ¿Después de lo del secador?
      Bruno (happy): Te debo una. Una grande. Cuando toquéis, os haré los coros desde abajo.
  * Dejar que se las apañe solo.
      Bruno (sad): Ya. Me lo merezco.
      : Al final, los Tiburones tocan con un micro prestado por el puesto de churros. Suena a churros.
@hide Bruno
@show Tomi sad at=right
: Tomi está sentado detrás del escenario, blanco como una vela, abrazado a su teclado.
Tomi (sad): Me voy a equivocar. Voy a tocar un do experimental delante de todo el pueblo.
? ¿Qué le dices a Tomi?
  * «Si te equivocas, lo repetimos y decimos que era a propósito.»
      Tomi (happy): ¡Como el jazz! El jazz son equivocaciones a propósito.
  * «El fantasma del faro está de tu parte.»
      Tomi (surprised): ¿Tú crees? ¿Marina nos ayudará?
      Tomi (happy): Vale. Entonces no me puedo equivocar. Tengo a un fantasma de mi parte.
-> Concierto

== Concierto
@hide Bruno
@hide Adriana
@hide Lucia
@music story/audio/music/concierto.ogg fade=1
@ambience story/audio/ambience/gente.ogg
: Se apagan las luces. Alguien grita «¡{$BandName}!». Luego lo grita más gente.
: Subís al escenario. Te tiemblan las piernas. Desde aquí, el mar parece negro y la gente, infinita.
if $Supported
  : Empezáis con la lenta, como quería Adriana. Mil móviles se encienden como luciérnagas.
else
  : Empezáis con la de siempre. La que os sabéis dormidos. Sale redonda.
@show Adriana happy at=center
Adriana (happy): ¡Buenas noches, Velbrin! ¡Somos {$BandName}!
: A la tercera canción, el amplificador suelta un zumbido largo. Y se apaga.
@sound story/audio/sfx/zumbido.ogg
@music stop fade=0.3
if not $Teamwork
  Lucia (angry): ¡El castillo de arena! ¡Sabía que no aguantaría!
Lucia (surprised): ¡Se ha muerto el ampli! ¡En pleno concierto!
? Cientos de personas os miran. El ampli no responde.
  * Darle un buen golpe, como a las máquinas de refrescos.
      call ChapterManager.UnlockArchivement ACH_hit
      @sound story/audio/sfx/golpe.ogg
      : Le das un golpe seco en un lado. El ampli tose, escupe un poco de arena... y vuelve a sonar.
      Lucia (happy): ¡Funciona! ¡Has curado al ampli a golpes! ¡Eres una leyenda!
  * Revisar los cables uno a uno.
      : Te agachas y revisas los cables con la linterna del móvil. Uno estaba flojo. Lo aprietas.
      : Tarda un minuto eterno, pero el ampli vuelve a encenderse. La gente aplaude igual.
@music story/audio/music/concierto.ogg fade=0.5
if $Instrument == "guitar"
  : Llega el solo final. Das un paso al frente con la guitarra.
  if $MateoInBand
    : Mateo pregunta, tú respondes. Pregunta y respuesta, más rápido cada vez, hasta que os reís los dos.
  else
    : Lo tocas solo, con los ojos cerrados. Te sale el solo de tu vida.
else
  : Llega el final. Todos se apartan y te dejan sola la batería, en el centro del escenario.
  : Haces un redoble que empieza como lluvia y acaba como una tormenta. El muelle entero salta.
  if $MateoInBand
    : Mateo se gira hacia ti y te sigue con la guitarra, como un tren que no frena.
Adriana (happy): ¡Gracias, Velbrin! ¡Esta canción se llama «La de la marea»!
if $KnowsMarina
  : Es la melodía del piano del faro. Adriana le ha puesto letra. Don Faustino, en primera fila, se quita la gorra.
: El público canta el estribillo. No os lo podéis creer: se lo saben.
@show Lucia happy at=left
: Al bajar del escenario, Lucía os abraza a todos a la vez. Tomi llora. Dice que es el sudor.
Lucia (happy): ¿Habéis oído eso? ¡Pedían otra! ¡A nosotros!
Tomi (happy): ¡No me he equivocado! Bueno, una vez. Pero era jazz.
if $MateoInBand
  @show Mateo happy at=right
  Mateo (happy): Ha sido... Vale. Ha sido lo mejor que he hecho nunca. Ya lo he dicho. No lo repetiré.
: Bruno se acerca entre la gente, aplaudiendo despacio.
Bruno: Habéis estado increíbles. En serio. Casi tanto como nosotros.
Bruno (sad): Adri... cuídate en Lisboa. Y manda fotos. De las feas también.
Adriana (happy): Las feas solo a ti, Bruno. Como siempre.
Lucia: Ya estaba tardando.
-> Noche

== Noche
@active Backgrounds/Bg-Muelle false
@active Backgrounds/Bg-MuelleNoche true
@music story/audio/music/ternura.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Horas después, cuando ya han desmontado los focos, Adriana y tú os sentáis al final del muelle.
@show Adriana sad at=center
Adriana (sad): Lo hemos hecho. {$BandName}. En el Festival de la Marea.
Adriana: Y dentro de una semana estaré en Lisboa, sin banda, sin faro, sin ti.
: Las luces del pueblo se reflejan en el agua. Alguien, lejos, todavía canta vuestro estribillo.
Adriana: ¿Sabes qué es lo peor? Que en Lisboa también hay mar. Pero no es este.
if $ToldSecret
  Adriana: Gracias por ayudarme a contárselo a los demás. Sin ti me habría ido sin decir adiós.
else
  Adriana: Gracias por guardarme el secreto. Mañana se lo contaré a todos. Hoy no.
if $Supported
  Adriana (happy): Y por apoyarme con lo de las canciones. Empezar con la lenta fue lo mejor de la noche.
? Adriana: ¿Y ahora qué hacemos, {$PlayerName}?
  * [if $CloseToAdriana >= 1] Darle un último beso.
      $LastKiss = true
      call ChapterManager.UnlockArchivement ACH_last_kiss
      : Te acercas despacio. El beso sabe a sal y a final de verano.
      Adriana (happy): No es el último. Es el último de este verano. Que es distinto.
      -> FinalBeso
  * Terminar aquí, antes de que duela más.
      call ChapterManager.UnlockArchivement ACH_end_up
      : Le dices que es mejor terminar ahora, que la distancia lo estropea todo.
      Adriana (sad): Puede que tengas razón. Aunque no quiero que la tengas.
      -> FinalTerminar
  * Prometer escribirle cada día.
      Adriana (happy): ¿Cada día? Te tomo la palabra. Y pienso contarte todo, hasta lo que desayuno.
      -> FinalCartas

== FinalBeso
: Os quedáis allí hasta que el faro, por primera vez en veinte años, se enciende un segundo. Solo un segundo.
Adriana (surprised): ¿Lo has visto? ¡El faro!
: Quizá fue Don Faustino. Quizá no.
Adriana (happy): Volveré en Navidad. Guárdame un sitio en el faro. Y en la banda.
: Cuando Adriana se va, te quedas mirando el mar. Mañana empieza otra cosa. Pero esta noche ha sido vuestra.
: Final: «El último beso del verano».
-> Fin

== FinalTerminar
: Adriana se levanta, se sacude la arena y te da un abrazo largo.
Adriana (sad): Gracias por este verano, {$PlayerName}. Ha sido el mejor de mi vida.
: La ves alejarse por el muelle. No mira atrás. Tú tampoco, aunque te cuesta.
: En el bolsillo notas algo. Es una púa roja con una palabra escrita a boli: «Gracias».
: Quizá algún día la vuelvas a ver. Quizá en otro festival, en otro verano, en otra vida.
: Final: «Hasta aquí».
-> Fin

== FinalCartas
: Os quedáis hablando de Lisboa, de tranvías amarillos y de canciones que todavía no existen.
Adriana (happy): En Navidad vuelvo. Prométeme que {$BandName} seguirá viva hasta entonces.
: Se lo prometes. El mar, abajo, sube y baja. Dos veces al día, como siempre.
Adriana: Y tú escríbeme también. Cartas de verdad, con sello. Que los mensajes se pierden.
: Ya estás pensando qué le pondrás en la primera.
: Final: «Cartas a Lisboa».
-> Fin

== Fin
call ChapterManager.UnlockArchivement ACH_finish_chapter_3
@active Canvas/EndPanel true
